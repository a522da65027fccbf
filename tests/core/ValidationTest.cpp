/*
 * Checks how Validation counts a number's decimals, writes an amount as currency text and reads
 * such text back. A table drives the decimal counts, fixed texts pin single locales, one suite
 * runs over a table of locales, and the last test walks ICU's whole list. The round trips multiply
 * a value by 100 on the way in, because currencyFromCents takes a text of hundredths, then compare
 * what doubleFromCurrency returns with the value that went in.
 */
#include "core/Validation.h"

#include "common/RowName.h"
#include "core/LocaleServices.h"
#include "core/NumberText.h"
#include "core/TestLocales.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

namespace corvella {
namespace {

struct DecimalRow
{
    std::string_view name;
    double value;
    std::int64_t decimals;
};

class DecimalCount : public ::testing::TestWithParam<DecimalRow>
{
};

TEST_P(DecimalCount, CountsTheShortestTextsDecimals)
{
    EXPECT_EQ(Validation::decimalCount(GetParam().value), GetParam().decimals);
}

// 0.1 + 0.2 is the double written 0.30000000000000004, hence 17 decimals. Neighbouring doubles
// near 1e15 lie 0.125 apart, so 1e15 + 0.5 still holds its half, while from 1e16 on they are 2
// apart and no fraction can exist. Infinity and NaN count as 0.
INSTANTIATE_TEST_SUITE_P(Values, DecimalCount,
    ::testing::Values(DecimalRow { "oneDecimal", 11.5, 1 }, DecimalRow { "twoDecimals", 10.35, 2 },
        DecimalRow { "whole", 12.0, 0 }, DecimalRow { "zero", 0.0, 0 }, DecimalRow { "negative", -1.35, 2 },
        DecimalRow { "binaryNoise", 0.1 + 0.2, 17 }, DecimalRow { "justBelowLimit", 1e15 + 0.5, 1 },
        DecimalRow { "limit", 1e16, 0 }, DecimalRow { "huge", 1.5e300, 0 },
        DecimalRow { "infinite", std::numeric_limits<double>::infinity(), 0 },
        DecimalRow { "nan", std::numeric_limits<double>::quiet_NaN(), 0 }),
    testing::RowName {});

TEST(CurrencyFromCents, TakesHundredthsAndFormatsZeroForWhatIsNotANumber)
{
    const Locale english("en_US");
    EXPECT_EQ(Validation::currencyFromCents(english, "1200.0"), "$12.00");
    EXPECT_EQ(Validation::currencyFromCents(english, "123450.0"), "$1,234.50");
    EXPECT_EQ(Validation::currencyFromCents(english, "-135.0"), "-$1.35");
    EXPECT_EQ(Validation::currencyFromCents(english, ""), "$0.00");
    // A comma spoils the whole text: keeping only the leading 12 would give $0.12 instead.
    EXPECT_EQ(Validation::currencyFromCents(english, "12,5"), "$0.00");
    EXPECT_EQ(Validation::currencyFromCents(english, "inf"), "$0.00");
    EXPECT_EQ(Validation::currencyFromCents(Locale("de_DE"), "123450.0"), "1.234,50\u00A0€");
}

// Every text the calculator writes must read back as the value it shows:
// the plain form, the field as typed, and the locale's currency text.
class ReadBack : public ::testing::TestWithParam<std::string_view>
{
};

TEST_P(ReadBack, EveryWrittenTextReadsBackAsItsValue)
{
    CORVELLA_REQUIRE_LOCALE(locale, GetParam());
    const std::string symbol = localeservices::currencySymbol(locale);
    for (const double value : { 0.0, 12.0, 12.5, 1234.5, 1234567.89, -1.35, 0.01 }) {
        SCOPED_TRACE(value);
        // The expected value is parsed from the same two-decimal text, so both sides come from one
        // decimal string and can be compared exactly.
        EXPECT_EQ(Validation::doubleFromCurrency(symbol + numbertext::fixed(value, 2), locale),
            std::stod(numbertext::fixed(value, 2)));
        const auto written = Validation::currencyFromCents(locale, numbertext::shortest(value * 100.0));
        ASSERT_TRUE(written.has_value());
        EXPECT_DOUBLE_EQ(Validation::doubleFromCurrency(*written, locale), testing::shownAmount(locale, value))
            << *written;
    }
    // Half-typed fields count too: a trailing point adds nothing, and a missing whole part is 0.
    EXPECT_EQ(Validation::doubleFromCurrency(symbol + "12.", locale), 12.0);
    EXPECT_EQ(Validation::doubleFromCurrency(symbol + "12.5", locale), 12.5);
    EXPECT_EQ(Validation::doubleFromCurrency(symbol + ".5", locale), 0.5);
}

TEST_P(ReadBack, AnythingElseIsZero)
{
    CORVELLA_REQUIRE_LOCALE(locale, GetParam());
    const std::string symbol = localeservices::currencySymbol(locale);
    // The elements are all std::string because the loop's braced list needs a single type. A bad
    // tail spoils the whole text, so the symbol with 12abc gives 0, not 12.
    for (const std::string &text : { std::string(), symbol, std::string("abc"), symbol + "1.2.3", symbol + "inf",
             symbol + "12abc", symbol + symbol + "5" })
        EXPECT_EQ(Validation::doubleFromCurrency(text, locale), 0.0) << text;
}

INSTANTIATE_TEST_SUITE_P(Locales, ReadBack, ::testing::ValuesIn(testing::tableLocales),
    [](const auto &row) { return std::string(row.param); });

TEST(ReadBack, TheLocalesOwnTextsNamedInTheRules)
{
    EXPECT_EQ(Validation::doubleFromCurrency("1.234,50\u00A0€", Locale("de_DE")), 1234.5);
    // The point marks decimals here although it groups thousands in the line above: this is the
    // plain form, with the symbol in front.
    EXPECT_EQ(Validation::doubleFromCurrency("€12.5", Locale("de_DE")), 12.5);
    EXPECT_EQ(Validation::doubleFromCurrency("$1,234.50", Locale("en_US")), 1234.5);
    EXPECT_EQ(Validation::doubleFromCurrency("-$1.35", Locale("en_US")), -1.35);
    EXPECT_EQ(Validation::doubleFromCurrency("￥1,234", Locale("ja_JP")), 1234.0);
    EXPECT_EQ(Validation::doubleFromCurrency("CHF\u00A01’234.50", Locale("de_CH")), 1234.5);
}

// The same promise under every locale ICU has, over amounts around the
// places where a locale's separators could be mistaken for each other: a
// grouping "." after a symbol with no space ("$1.500" in es_CL) must not read
// as a decimal point, nor a plain "$1.50" as fifteen hundred.
TEST(ReadBack, EveryLocaleIcuHasReadsBackEveryTextItsValue)
{
    std::int32_t count = 0;
    const icu::Locale *available = icu::Locale::getAvailableLocales(count);
    // Guards against ICU offering few or no locales, when the loop would pass having checked next
    // to nothing.
    ASSERT_GT(count, 100);
    std::vector<std::string> failures;
    for (std::int32_t i = 0; i < count; ++i) {
        const Locale locale(available[i].getName());
        const std::string symbol = localeservices::currencySymbol(locale);
        // A locale text is rounded to the currency's own decimals.
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::NumberFormat> format(
            icu::NumberFormat::createCurrencyInstance(available[i], status));
        // Two decimals give 0.005 and none give 0.5, so 999.99 shown as 1000 is 0.01 off and still
        // accepted. When no format can be made, two decimals are assumed.
        const double halfUnit
            = U_SUCCESS(status) && format ? 0.5 * std::pow(10.0, -format->getMaximumFractionDigits()) : 0.005;
        std::ostringstream wrong;
        for (const double magnitude : { 0.0, 0.5, 999.99, 1000.0, 1500.0, 20000.0, 123456.78 }) {
            for (const double value : { magnitude, -magnitude }) {
                const std::string plain = symbol + numbertext::fixed(value, 2);
                const double plainRead = Validation::doubleFromCurrency(plain, locale);
                if (plainRead != std::stod(numbertext::fixed(value, 2)))
                    wrong << " \"" << plain << "\" read " << plainRead << ";";
                const auto written = Validation::currencyFromCents(locale, numbertext::shortest(value * 100.0));
                if (!written)
                    continue;
                const double read = Validation::doubleFromCurrency(*written, locale);
                // The distance alone is too weak for a currency without decimals: for 0.5 both 0
                // and 1 lie within 0.5, so the value read must also format to the same text. The
                // factor leaves room for floating-point error at the exact half.
                if (std::fabs(read - value) > halfUnit * 1.000001
                    || localeservices::formatCurrency(locale, read) != *written)
                    wrong << " \"" << *written << "\" read " << read << ";";
            }
        }
        if (!wrong.str().empty())
            failures.push_back(locale.name() + ":" + wrong.str());
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " locales misread texts:\n"
                                  << ::testing::PrintToString(failures);
}

} // namespace
} // namespace corvella
