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

constexpr year_month_day receiptDay = year { 2026 } / December / 15;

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
    std::string_view label; // the tip label up to its percent sign
    std::string_view value;
};

class ReceiptTipValue : public ::testing::TestWithParam<TipValueRow>
{
};

// The tip is written unrounded, in its shortest form, under every locale; the
// label before it takes the locale's percent form, with ASCII digits like
// every number of the receipt (in ar_SA too).
TEST_P(ReceiptTipValue, IsTheShortestTextOfTheUnroundedTip)
{
    testing::forEachTableLocale([](Engine &engine) {
        engine.type(GetParam().typed);
        engine.calculator.tipSlider(GetParam().slider);
        const auto text = receiptText(engine.calculator, receiptDay, engine.locale);
        ASSERT_TRUE(text.has_value());
        const std::size_t line = text->find("\n" + std::string(GetParam().label));
        ASSERT_NE(line, std::string::npos) << *text;
        const std::size_t end = text->find('\n', line + 1);
        EXPECT_TRUE(text->substr(line, end - line).ends_with(": " + std::string(GetParam().value))) << *text;
        EXPECT_NE(text->find("\nPeople: 1.0\n"), std::string::npos) << *text;
    });
}

INSTANTIATE_TEST_SUITE_P(Values, ReceiptTipValue,
    ::testing::Values(TipValueRow { "tiesKept", U"12.5", 0.18F, "Tip - 18", "2.25" },
        TipValueRow { "noRoundingToCents", U"10.35", 0.15F, "Tip - 15", "1.5525" },
        TipValueRow { "trailingPoint", U"12.", 0.5F, "Tip - 50", "6.0" },
        // "." is the keypad's decimal point, in es_CL too.
        TipValueRow { "pointBeforeThreeDigits", U"1.500", 0.2F, "Tip - 20", "0.3" }),
    ::corvella::testing::RowName {});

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
        "Receipt | 15.12.2026\n\nSubtotal: €10\nTip - 20\u00A0%: 2.0\nTotal: 12,00\u00A0€\nPeople: 1.0\n"
        "You Pay: 12,00\u00A0€"
            + storeFooter());
}

// The words a German translation gives, the values as before.
TEST(Receipt, TakesItsWordsFromTheCaller)
{
    Engine engine(Locale("de_DE"));
    CalculatorWords words;
    words.tipLabel = "Trinkgeld: %1";
    words.receipt = { "Beleg | %1", "Zwischensumme: %1", "%1: %2", "Gesamt: %1", "Personen: %1", "Sie zahlen: %1",
        "Berechnet mit Corvella im App Store:" };
    engine.calculator.setWords(words);
    engine.calculator.setUp();
    engine.calculator.splitPerson(2);
    engine.type(U"100");
    EXPECT_EQ(receiptText(engine.calculator, receiptDay, Locale("de_DE")),
        "Beleg | 15.12.2026\n\nZwischensumme: €100\nTrinkgeld: 15\u00A0%: 15.0\nGesamt: €115.00\nPersonen: 3.0\n"
        "Sie zahlen: €38.33\n\nBerechnet mit Corvella im App Store:\n"
            + std::string(build::storePageURL));
}

// A translation may put the values first; one that lost a place keeps the
// English line, so no value drops out of the receipt.
TEST(Receipt, PlacesMayMoveAndALostPlaceKeepsTheEnglishLine)
{
    Engine engine;
    CalculatorWords words;
    words.receipt.heading = "%1 | Beleg";
    words.receipt.subtotal = "Zwischensumme";
    words.receipt.tip = "%2 (%1)";
    words.receipt.people = "%1 Personen";
    words.receipt.youPay = "Sie zahlen %1 %1";
    engine.calculator.setWords(words);
    engine.calculator.setUp();
    engine.type(U"12.5");
    engine.calculator.tipSlider(0.18F);
    EXPECT_EQ(receiptText(engine.calculator, receiptDay, Locale("en_US")),
        "Dec 15, 2026 | Beleg\n\nSubtotal: $12.5\n2.25 (Tip - 18%)\nTotal: $14.75\n1.0 Personen\n"
        "You Pay: $14.75"
            + storeFooter());
}

// Where the screen shows Arabic-Indic digits, the receipt keeps writing ASCII
// ones, the tip label's percentage included; the label keeps its words and
// the locale's percent sign (U+066A, then an Arabic letter mark U+061C).
TEST(Receipt, WritesTheTipLabelWithAsciiDigitsWhereTheScreenShowsOthers)
{
    CORVELLA_REQUIRE_LOCALE(egypt, "ar_EG");
    Engine engine(egypt);
    CalculatorWords words;
    words.tipLabel = "\u0627\u0644\u0625\u0643\u0631\u0627\u0645\u064A\u0629 \u2013 %1";
    engine.calculator.setWords(words);
    engine.calculator.setUp();
    engine.type(U"100");
    ASSERT_EQ(engine.calculator.lblTip(),
        "\u0627\u0644\u0625\u0643\u0631\u0627\u0645\u064A\u0629 \u2013 \u0661\u0665\u066A\u061C");
    const auto text = receiptText(engine.calculator, receiptDay, egypt);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\n\u0627\u0644\u0625\u0643\u0631\u0627\u0645\u064A\u0629 \u2013 15\u066A\u061C: 15.0\n"),
        std::string::npos)
        << *text;
}

} // namespace
} // namespace corvella
