#include "core/LocaleServices.h"

#include "common/RowName.h"
#include "core/TestLocales.h"
#include "core/Utf16.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace corvella {
namespace {

using namespace std::chrono;

struct PosixRow
{
    std::string_view name;
    std::string_view posix;
    std::string_view icu;
};

class LocaleFromPosix : public ::testing::TestWithParam<PosixRow>
{
};

TEST_P(LocaleFromPosix, GivesTheIcuName)
{
    EXPECT_EQ(Locale::fromPosix(GetParam().posix).name(), GetParam().icu);
}

INSTANTIATE_TEST_SUITE_P(Names, LocaleFromPosix,
    ::testing::Values(PosixRow { "plain", "de_DE", "de_DE" }, PosixRow { "charset", "da_DK.UTF-8", "da_DK" },
        PosixRow { "euroModifier", "de_DE.UTF-8@euro", "de_DE" },
        PosixRow { "scriptModifier", "sr_RS.UTF-8@latin", "sr_Latn_RS" }, PosixRow { "languageOnly", "ja", "ja" },
        PosixRow { "c", "C", "en_US" }, PosixRow { "cUtf8", "C.UTF-8", "en_US" },
        PosixRow { "posix", "POSIX", "en_US" }, PosixRow { "empty", "", "en_US" }),
    testing::RowName {});

TEST(LocaleKnown, AcceptsLocalesIcuHasDataForOnly)
{
    EXPECT_EQ(Locale::known("de_CH.UTF-8"), Locale("de_CH"));
    EXPECT_EQ(Locale::known("ja_JP"), Locale("ja_JP"));
    EXPECT_EQ(Locale::known("xx_YY"), std::nullopt);
    EXPECT_EQ(Locale::known("de_QQ"), std::nullopt);
    EXPECT_EQ(Locale::known(""), std::nullopt);
}

// Sets the locale variables for one test and restores them afterwards.
class EnvironmentTest : public ::testing::Test
{
protected:
    static constexpr std::array<const char *, 4> names = { "LC_ALL", "LC_MONETARY", "LC_TIME", "LANG" };

    void SetUp() override
    {
        for (const char *name : names) {
            if (const char *value = std::getenv(name))
                m_saved[name] = value;
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        for (const char *name : names) {
            if (auto it = m_saved.find(name); it != m_saved.end())
                setenv(name, it->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    std::map<std::string, std::string> m_saved;
};

struct EnvironmentRow
{
    std::string_view name;
    const char *all;
    const char *monetary;
    const char *time;
    const char *lang;
    std::string_view money;
    std::string_view date;
};

class CurrentLocale : public EnvironmentTest, public ::testing::WithParamInterface<EnvironmentRow>
{
};

TEST_P(CurrentLocale, FollowsTheCLibraryOrder)
{
    const auto &row = GetParam();
    const std::array<std::pair<const char *, const char *>, 4> values
        = { { { "LC_ALL", row.all }, { "LC_MONETARY", row.monetary }, { "LC_TIME", row.time }, { "LANG", row.lang } } };
    for (const auto &[name, value] : values) {
        if (value != nullptr)
            setenv(name, value, 1);
    }
    EXPECT_EQ(currentLocale(LocaleCategory::Money).name(), row.money);
    EXPECT_EQ(currentLocale(LocaleCategory::Time).name(), row.date);
}

INSTANTIATE_TEST_SUITE_P(Variables, CurrentLocale,
    ::testing::Values(EnvironmentRow { "nothingSet", nullptr, nullptr, nullptr, nullptr, "en_US", "en_US" },
        EnvironmentRow { "langOnly", nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr_FR", "fr_FR" },
        EnvironmentRow { "categoriesBeatLang", nullptr, "de_CH.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8", "de_CH", "ja_JP" },
        EnvironmentRow { "allBeatsEverything", "da_DK.UTF-8", "de_CH.UTF-8", "ja_JP.UTF-8", "fr_FR", "da_DK", "da_DK" },
        EnvironmentRow { "cAllMeansFallback", "C", "de_CH.UTF-8", nullptr, "fr_FR", "en_US", "en_US" },
        EnvironmentRow { "emptyCountsAsUnset", "", "", nullptr, "de_DE.UTF-8", "de_DE", "de_DE" }),
    testing::RowName {});

struct SymbolRow
{
    std::string_view name;
    std::string_view locale;
    std::string_view symbol;
    std::string_view separator;
    std::string_view twelve; // the currency text of 12
};

class LocaleData : public ::testing::TestWithParam<SymbolRow>
{
};

TEST_P(LocaleData, SymbolSeparatorAndCurrencyText)
{
    CORVELLA_REQUIRE_LOCALE(locale, GetParam().locale);
    EXPECT_EQ(localeservices::currencySymbol(locale), GetParam().symbol);
    EXPECT_EQ(localeservices::decimalSeparator(locale), GetParam().separator);
    EXPECT_EQ(localeservices::formatCurrency(locale, 12.0), std::string(GetParam().twelve));
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleData,
    ::testing::Values(SymbolRow { "en_US", "en_US", "$", ".", "$12.00" },
        SymbolRow { "de_DE", "de_DE", "€", ",", "12,00\u00A0€" },
        SymbolRow { "da_DK", "da_DK", "kr.", ",", "12,00\u00A0kr." }, SymbolRow { "ja_JP", "ja_JP", "￥", ".", "￥12" },
        SymbolRow { "de_CH", "de_CH", "CHF", ".", "CHF\u00A012.00" },
        // A locale without a region has no currency: the generic sign.
        SymbolRow { "noCurrency", "en", "¤", ".", "¤12.00" }),
    testing::RowName {});

TEST(LocaleServices, RefusesToFormatOrParseWhatIsNotANumber)
{
    const Locale english("en_US");
    EXPECT_EQ(localeservices::formatCurrency(english, std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(localeservices::formatCurrency(english, std::nan("")), std::nullopt);
    EXPECT_EQ(localeservices::parseCurrency(english, "$12.00 and more"), std::nullopt);
    EXPECT_EQ(localeservices::parseCurrency(english, ""), std::nullopt);
    EXPECT_EQ(localeservices::parseCurrency(english, "twelve"), std::nullopt);
}

TEST(LocaleServices, MediumDateIsTheCalendarDayInEveryZone)
{
    const year_month_day date = year { 2026 } / December / 15;
    EXPECT_EQ(localeservices::mediumDate(Locale("en_US"), date), "Dec 15, 2026");
    EXPECT_EQ(localeservices::mediumDate(Locale("de_DE"), date), "15.12.2026");
    EXPECT_EQ(localeservices::mediumDate(Locale("en_US"), year_month_day { year { 1 } / January / 1 }), "Jan 1, 1");
    EXPECT_EQ(localeservices::mediumDate(Locale("en_US"), year_month_day { year { 2026 } / 2 / 30 }), "");
}

TEST(LocaleServices, MediumDateOfAMomentUsesTheProcessTimeZone)
{
    const std::unique_ptr<icu::TimeZone> saved(icu::TimeZone::createDefault());
    const auto moment = sys_days(year { 2026 } / December / 15) + hours(23);
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Asia/Tokyo"));
    EXPECT_EQ(localeservices::mediumDate(Locale("en_US"), moment), "Dec 16, 2026");
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("America/New_York"));
    EXPECT_EQ(localeservices::mediumDate(Locale("en_US"), moment), "Dec 15, 2026");
    icu::TimeZone::setDefault(*saved);
}

// The engine's texts with ASCII digits, as a view shows them in the locale's
// own digits.
struct DigitsRow
{
    std::string_view name;
    std::string_view locale;
    std::string_view ascii;
    std::string_view local;
};

class LocalDigits : public ::testing::TestWithParam<DigitsRow>
{
};

TEST_P(LocalDigits, RewritesTheDigitsOnlyAndBack)
{
    CORVELLA_REQUIRE_LOCALE(locale, GetParam().locale);
    EXPECT_EQ(localeservices::localDigits(locale, GetParam().ascii), GetParam().local);
    EXPECT_EQ(localeservices::asciiDigits(locale, GetParam().local), GetParam().ascii);
}

INSTANTIATE_TEST_SUITE_P(Texts, LocalDigits,
    ::testing::Values(DigitsRow { "latinEnUS", "en_US", "$1234.50", "$1234.50" },
        DigitsRow { "latinDeDE", "de_DE", "€12.50", "€12.50" },
        // An Arabic locale whose numbering system is Latin.
        DigitsRow { "latinArAE", "ar_AE", "Tip - 15%", "Tip - 15%" },
        // The plain form: the symbol and "." stay, the digits become Arabic-Indic.
        DigitsRow {
            "arabicIndicArSA", "ar_SA", "\u0631.\u0633.\u200F12.50", "\u0631.\u0633.\u200F\u0661\u0662.\u0665\u0660" },
        DigitsRow { "arabicIndicArEG", "ar_EG", "Tip - -4%", "Tip - -\u0664%" },
        DigitsRow {
            "everyDigitArSA", "ar_SA", "0123456789", "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669" },
        DigitsRow {
            "extendedFaIR", "fa_IR", "0123456789", "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9" },
        DigitsRow { "devanagariMrIN", "mr_IN", "\u20B97.05", "\u20B9\u096D.\u0966\u096B" },
        DigitsRow { "bengaliBnBD", "bn_BD", "\u09F390", "\u09F3\u09EF\u09E6" },
        // Chakma and Adlam digits take two UTF-16 units each: left in ASCII
        // so that no position moves.
        DigitsRow { "supplementaryChakma", "ccp", "12.50", "12.50" },
        DigitsRow { "supplementaryAdlam", "ff_Adlm_GN", "12.50", "12.50" }, DigitsRow { "empty", "ar_SA", "", "" }),
    testing::RowName {});

// Percentages and counts as a screen shows them, written out by hand in each
// locale's own form; 1000 shows that neither is grouped.
struct PercentRow
{
    std::string_view name;
    std::string_view locale;
    std::string_view fifteen;
    std::string_view minusFive;
    std::string_view thousand;
    std::string_view count; // wholeNumber of 1000
};

class PercentText : public ::testing::TestWithParam<PercentRow>
{
};

TEST_P(PercentText, TakesTheLocalesPercentFormAndDigits)
{
    const auto &row = GetParam();
    CORVELLA_REQUIRE_LOCALE(locale, row.locale);
    EXPECT_EQ(localeservices::percentText(locale, 15), row.fifteen);
    EXPECT_EQ(localeservices::percentText(locale, -5), row.minusFive);
    EXPECT_EQ(localeservices::percentText(locale, 1000), row.thousand);
    EXPECT_EQ(localeservices::wholeNumber(locale, 1000), row.count);
}

INSTANTIATE_TEST_SUITE_P(Locales, PercentText,
    ::testing::Values(PercentRow { "enUS", "en_US", "15%", "-5%", "1000%", "1000" },
        // A no-break space (U+00A0) before the sign.
        PercentRow { "deDE", "de_DE", "15\u00A0%", "-5\u00A0%", "1000\u00A0%", "1000" },
        // Also U+00A0 in the ICU of Debian 12, not the narrow U+202F French
        // typography sets before "!" or "?".
        PercentRow { "frFR", "fr_FR", "15\u00A0%", "-5\u00A0%", "1000\u00A0%", "1000" },
        PercentRow { "esES", "es_ES", "15\u00A0%", "-5\u00A0%", "1000\u00A0%", "1000" },
        // Arabic-Indic digits, the Arabic percent sign U+066A and an Arabic
        // letter mark (U+061C) that keeps the sign with its number in a line
        // of either direction; the minus carries one in front too.
        PercentRow { "arEG", "ar_EG", "\u0661\u0665\u066A\u061C", "\u061C-\u0665\u066A\u061C",
            "\u0661\u0660\u0660\u0660\u066A\u061C", "\u0661\u0660\u0660\u0660" },
        // The sign before the number.
        PercentRow { "trTR", "tr_TR", "%15", "-%5", "%1000", "1000" },
        // Chakma digits take two UTF-16 units each and the amounts keep the
        // Latin ones (see LocalDigits): so does the percentage.
        PercentRow { "supplementaryChakma", "ccp", "15%", "-5%", "1000%", "1000" }),
    testing::RowName {});

TEST(LocalDigits, LeavesOtherScriptsDigitsAlone)
{
    const Locale arabic("ar_SA");
    // A stepper's text already carries the locale's digits: nothing to do.
    const std::string_view stepped = "\u200F\u0661\u066C\u0662\u0663\u0664\u066B\u0665\u0660\u00A0\u0631.\u0633.\u200F";
    EXPECT_EQ(localeservices::localDigits(arabic, stepped), stepped);
    // Extended Arabic-Indic digits are not ar_SA's own.
    EXPECT_EQ(localeservices::asciiDigits(arabic, "\u06F1\u06F2"), "\u06F1\u06F2");
    EXPECT_EQ(localeservices::asciiDigits(Locale("fa_IR"), "\u0661\u06F2"), "\u06612");
}

// In every locale ICU has, each digit stays one UTF-16 unit: the rewritten
// text has the same length in UTF-16 units, every other unit stays where it
// was, and the inverse gives the text back.
TEST(LocalDigits, KeepEveryPositionInEveryLocale)
{
    const std::string text = "\u0631.\u0633.\u200F-0123456789.5%";
    const std::u16string units = utf16::fromUtf8(text);
    int32_t count = 0;
    const icu::Locale *available = icu::Locale::getAvailableLocales(count);
    int rewritten = 0;
    for (int32_t i = 0; i < count; ++i) {
        const Locale locale(available[i].getName());
        SCOPED_TRACE(locale.name());
        const std::string local = localeservices::localDigits(locale, text);
        const std::u16string localUnits = utf16::fromUtf8(local);
        ASSERT_EQ(localUnits.size(), units.size());
        for (std::size_t at = 0; at < units.size(); ++at) {
            if (units[at] < u'0' || units[at] > u'9') {
                ASSERT_EQ(localUnits[at], units[at]) << at;
            }
        }
        ASSERT_EQ(localeservices::asciiDigits(locale, local), text);
        rewritten += local != text ? 1 : 0;
    }
    // Not a vacuous pass: many locales have digits of their own.
    EXPECT_GT(rewritten, 20);
}

} // namespace
} // namespace corvella
