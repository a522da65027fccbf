#include "core/Receipt.h"

#include "common/RowName.h"
#include "core/EngineFixture.h"
#include "core/TestLocales.h"

#include <corvella/BuildConfig.h>

#include <gtest/gtest.h>

namespace corvella {
namespace {

using namespace std::chrono;
using testing::Engine;

constexpr year_month_day receiptDay = year{2026} / December / 15;

std::string storeFooter()
{
    return "\n\nCalculated using Corvella on the App Store:\n" + std::string(build::storePageURL);
}

TEST(Receipt, CopiesTheCalculationAsShown)
{
    Engine engine;
    engine.calculator.setUp();
    engine.calculator.splitPerson(2);
    engine.type(U"100");
    EXPECT_EQ(receiptText(engine.calculator, receiptDay, Locale("en_US")),
              "Receipt | Dec 15, 2026\n\nSubtotal: $100\nTip - 15%: 15.0\nTotal: $115.00\nPeople: 3.0\n"
              "You Pay: $38.33"
                  + storeFooter());
}

struct TipValueRow
{
    std::string_view name;
    std::u32string_view typed;
    float slider;
    std::string_view tipLine;
};

class ReceiptTipValue : public ::testing::TestWithParam<TipValueRow>
{
};

// The tip is written unrounded, in its shortest form, under every locale.
TEST_P(ReceiptTipValue, IsTheShortestTextOfTheUnroundedTip)
{
    testing::forEachTableLocale([](Engine &engine) {
        engine.type(GetParam().typed);
        engine.calculator.tipSlider(GetParam().slider);
        const auto text = receiptText(engine.calculator, receiptDay, engine.locale);
        ASSERT_TRUE(text.has_value());
        EXPECT_NE(text->find(GetParam().tipLine), std::string::npos) << *text;
        EXPECT_NE(text->find("\nPeople: 1.0\n"), std::string::npos) << *text;
    });
}

INSTANTIATE_TEST_SUITE_P(Values, ReceiptTipValue,
                         ::testing::Values(TipValueRow{"tiesKept", U"12.5", 0.18F, "\nTip - 18%: 2.25\n"},
                                           TipValueRow{"noRoundingToCents", U"10.35", 0.15F, "\nTip - 15%: 1.5525\n"},
                                           TipValueRow{"trailingPoint", U"12.", 0.5F, "\nTip - 50%: 6.0\n"},
                                           // "." is the keypad's decimal point, in es_CL too.
                                           TipValueRow{"pointBeforeThreeDigits", U"1.500", 0.2F, "\nTip - 20%: 0.3\n"}),
                         ::corvella::testing::RowName{});

TEST(Receipt, NothingTypedGivesNoReceipt)
{
    Engine engine;
    engine.calculator.setUp();
    EXPECT_EQ(receiptText(engine.calculator, receiptDay, Locale("en_US")), std::nullopt);
    engine.type(U"5\b");
    EXPECT_EQ(receiptText(engine.calculator, receiptDay, Locale("en_US")), std::nullopt);
}

TEST(Receipt, AnUnreadableAmountGivesNoTipButKeepsTheLabels)
{
    Engine engine;
    engine.calculator.setUp();
    engine.type(U"40");
    // Deleting the digit after a point leaves "$." - not a number.
    engine.type(U".");
    static_cast<void>(engine.calculator.shouldChangeAmount(u"$40.", 1, 2, u""));
    ASSERT_EQ(engine.calculator.txtAmount(), "$.");
    const auto text = receiptText(engine.calculator, receiptDay, Locale("en_US"));
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\nSubtotal: $.\nTip - 15%: 0.0\nTotal: $46.00\n"), std::string::npos) << *text;
}

TEST(Receipt, CarriesTheSteppersTextsAndPercentage)
{
    Engine engine(Locale("de_DE"));
    engine.calculator.setUp();
    engine.type(U"10");
    engine.calculator.steperTip(1.0);
    EXPECT_EQ(receiptText(engine.calculator, receiptDay, Locale("de_DE")),
              "Receipt | 15.12.2026\n\nSubtotal: €10\nTip - 20%: 2.0\nTotal: 12,00\u00A0€\nPeople: 1.0\n"
              "You Pay: 12,00\u00A0€"
                  + storeFooter());
}

} // namespace
} // namespace corvella
