#include "core/CalculatorWords.h"

#include "common/RowName.h"
#include "core/EngineFixture.h"
#include "core/TextPattern.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace corvella {
namespace {

using testing::Engine;

struct FillRow
{
    std::string_view name;
    std::string_view pattern;
    std::vector<std::string_view> values;
    std::string_view filled;
};

class PatternFill : public ::testing::TestWithParam<FillRow>
{
};

TEST_P(PatternFill, PutsEachValueInItsPlace)
{
    const auto &row = GetParam();
    std::string filled;
    if (row.values.size() == 1)
        filled = textpattern::fill(row.pattern, { row.values[0] });
    else
        filled = textpattern::fill(row.pattern, { row.values[0], row.values[1] });
    EXPECT_EQ(filled, row.filled);
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternFill,
    ::testing::Values(FillRow { "percentAfterThePlace", "Tip - %1%", { "15" }, "Tip - 15%" },
        FillRow { "placeFirst", "%1\u066A \u0625\u0643\u0631\u0627\u0645\u064A\u0629", { "15" },
            "15\u066A \u0625\u0643\u0631\u0627\u0645\u064A\u0629" },
        FillRow { "placesSwapped", "%2 (%1)", { "Tip - 15%", "2.25" }, "2.25 (Tip - 15%)" },
        // A value is never read as a pattern itself.
        FillRow { "valueHoldingAPlace", "%1: %2", { "%2", "x" }, "%2: x" },
        FillRow { "percentSignsAreText", "100%% %1 %", { "5" }, "100%% 5 %" },
        FillRow { "placeWithoutAValueIsKept", "%1 %2", { "a" }, "a %2" }),
    testing::RowName {});

struct PlacesRow
{
    std::string_view name;
    std::string_view pattern;
    int places;
    bool holds;
};

class PatternPlaces : public ::testing::TestWithParam<PlacesRow>
{
};

TEST_P(PatternPlaces, HoldsEachPlaceOnce)
{
    EXPECT_EQ(textpattern::holdsPlaces(GetParam().pattern, GetParam().places), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternPlaces,
    ::testing::Values(PlacesRow { "one", "Tip - %1%", 1, true }, PlacesRow { "twoInAnyOrder", "%2: %1", 2, true },
        PlacesRow { "noneWanted", "Calculated using Corvella", 0, true },
        PlacesRow { "placeLost", "Trinkgeld", 1, false }, PlacesRow { "placeTwice", "%1 % von %1", 1, false },
        PlacesRow { "secondLost", "%1", 2, false }, PlacesRow { "placeTooMany", "%1 %2", 1, false },
        PlacesRow { "placeWhereNoneIsWanted", "Calculated %1", 0, false },
        // Qt's localised place is not ours: the value would be lost.
        PlacesRow { "localisedPlace", "Trinkgeld: %L1 %", 1, false }),
    testing::RowName {});

// The tip label in a translator's pattern, and the percentage the next
// calculation takes from it: after the slider at 20 %, and after a stepper
// left -4 % (a $10.40 bill for one person rounded down to $10). The
// percentage fills the place with its sign, as en_US writes it.
struct LabelRow
{
    std::string_view name;
    std::string_view pattern;
    std::string_view twenty;
    std::string_view minusFour;
};

class TipLabelWords : public ::testing::TestWithParam<LabelRow>
{
};

TEST_P(TipLabelWords, WritesThePercentageInItsPlaceAndCalculatesWithIt)
{
    const auto &row = GetParam();
    Engine engine;
    CalculatorWords words;
    words.tipLabel = row.pattern;
    engine.calculator.setWords(words);
    engine.calculator.setUp();
    engine.type(U"100");
    engine.calculator.tipSlider(0.2F);
    EXPECT_EQ(engine.calculator.lblTip(), row.twenty);
    EXPECT_EQ(engine.calculator.lblTipAmount(), "$20.00");
    EXPECT_EQ(engine.calculator.lblTotalBill(), "$120.00");

    engine.calculator.clearCalculator();
    engine.type(U"10.4");
    engine.calculator.tipSlider(0.05F);
    engine.calculator.steperTotal(-1.0);
    ASSERT_EQ(engine.calculator.lblTip(), row.minusFour);
    // The next keystroke calculates $10.40 at 4 %, the size of the label's percentage.
    engine.type(U"0");
    EXPECT_EQ(engine.calculator.lblTipAmount(), "$0.42");
    EXPECT_EQ(engine.calculator.lblTotalBill(), "$10.82");
}

INSTANTIATE_TEST_SUITE_P(Patterns, TipLabelWords,
    ::testing::Values(LabelRow { "english", "Tip - %1", "Tip - 20%", "Tip - -4%" },
        LabelRow { "german", "Trinkgeld: %1", "Trinkgeld: 20%", "Trinkgeld: -4%" },
        LabelRow { "french", "Pourboire\u00A0: %1", "Pourboire\u00A0: 20%", "Pourboire\u00A0: -4%" },
        LabelRow { "spanish", "Propina - %1", "Propina - 20%", "Propina - -4%" },
        LabelRow { "arabic", "\u0627\u0644\u0625\u0643\u0631\u0627\u0645\u064A\u0629 - %1",
            "\u0627\u0644\u0625\u0643\u0631\u0627\u0645\u064A\u0629 - 20%",
            "\u0627\u0644\u0625\u0643\u0631\u0627\u0645\u064A\u0629 - -4%" },
        LabelRow { "arabicNumberFirst", "%1 \u0625\u0643\u0631\u0627\u0645\u064A\u0629",
            "20% \u0625\u0643\u0631\u0627\u0645\u064A\u0629", "-4% \u0625\u0643\u0631\u0627\u0645\u064A\u0629" },
        // A "-" after the number, and digits in the words.
        LabelRow { "hyphenAfterThePlace", "%1 Trinkgeld-Anteil", "20% Trinkgeld-Anteil", "-4% Trinkgeld-Anteil" },
        LabelRow { "digitsInTheWords", "Tip for 1 of 2: %1", "Tip for 1 of 2: 20%", "Tip for 1 of 2: -4%" }),
    testing::RowName {});

struct BrokenLabelRow
{
    std::string_view name;
    std::string_view pattern;
};

class BrokenTipLabelWords : public ::testing::TestWithParam<BrokenLabelRow>
{
};

// A translation that lost or doubled the place would hide the percentage or
// show it twice: the English label stands in.
TEST_P(BrokenTipLabelWords, KeepTheEnglishLabel)
{
    Engine engine;
    engine.calculator.setUp();
    engine.type(U"100");
    CalculatorWords words;
    words.tipLabel = GetParam().pattern;
    engine.calculator.setWords(words);
    engine.calculator.tipSlider(0.2F);
    EXPECT_EQ(engine.calculator.words().tipLabel, "Tip - %1");
    EXPECT_EQ(engine.calculator.lblTip(), "Tip - 20%");
    EXPECT_EQ(engine.calculator.lblTipAmount(), "$20.00");
}

INSTANTIATE_TEST_SUITE_P(Patterns, BrokenTipLabelWords,
    ::testing::Values(BrokenLabelRow { "empty", "" }, BrokenLabelRow { "placeLost", "Trinkgeld" },
        BrokenLabelRow { "placeTwice", "%1 % von %1" }, BrokenLabelRow { "wrongPlace", "Trinkgeld: %2 %" },
        BrokenLabelRow { "localisedPlace", "Trinkgeld: %L1 %" }),
    testing::RowName {});

// The language changes in the middle of a calculation: the label is written
// anew with the same percentage, the results stay, and the next keystroke
// calculates with that percentage.
TEST(CalculatorWords, ChangingTheWordsKeepsTheCalculation)
{
    Engine engine;
    engine.calculator.setUp();
    engine.type(U"10.4");
    engine.calculator.tipSlider(0.05F);
    engine.calculator.steperTotal(-1.0);
    ASSERT_EQ(engine.calculator.lblTip(), "Tip - -4%");
    const std::string total = engine.calculator.lblTotalBill();

    CalculatorWords german;
    german.tipLabel = "Trinkgeld: %1";
    engine.calculator.setWords(german);
    EXPECT_EQ(engine.calculator.lblTip(), "Trinkgeld: -4%");
    EXPECT_EQ(engine.calculator.lblTotalBill(), total);
    EXPECT_EQ(engine.calculator.doubleTip(), -4.0);

    engine.type(U"0");
    EXPECT_EQ(engine.calculator.lblTipAmount(), "$0.42");

    engine.calculator.setWords(CalculatorWords {});
    EXPECT_EQ(engine.calculator.lblTip(), "Tip - -4%");
}

} // namespace
} // namespace corvella
