/*
 * Fixes the content and order of the theme catalogue and the way a stored index or a direction
 * number is understood. The order matters because a stored index is a position in the list, so
 * moving an entry would give users another theme. The expected names and texts are written out
 * here and compared with gradientPatterns, then the painted gradients are checked against colours
 * decoded from those texts. Argon has a test of its own because it has four colours and fixed
 * stops.
 */
#include "themes/ThemeCatalogue.h"
#include "common/RowName.h"
#include "support/HexColor.h"
#include "themes/GradientDirection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvella {
namespace {

struct ExpectedTheme
{
    const char *name;
    std::vector<std::string> fromColors;
};

// Position counts from one for stored indexes, so the first entry answers to 1 and the last to 23.
// The texts are compared exactly, including the lower case in Argon.
const std::vector<ExpectedTheme> expectedCatalogue {
    { "Ocean Blue", { "2E3192", "1BFFFF" } },
    { "Sanguine", { "D4145A", "FBB03B" } },
    { "Luscious Lime", { "009245", "FCEE21" } },
    { "Purple Lake", { "662D8C", "ED1E79" } },
    { "Fresh Papaya", { "ED1C24", "FCEE21" } },
    { "Ultramarine", { "00A8C5", "FFFF7E" } },
    { "Pink Sugar", { "D74177", "FFE98A" } },
    { "Lemon Drizzle", { "FB872B", "D9E021" } },
    { "Victoria Purple", { "312A6C", "852D91" } },
    { "Spring Greens", { "009E00", "FFFF96" } },
    { "Mystic Mauve", { "B066FE", "63E2FF" } },
    { "Reflex Silver", { "808080", "E6E6E6" } },
    { "Berry Smoothie", { "8E78FF", "FC7D7B" } },
    { "New Leaf", { "00537E", "3AA17E" } },
    { "Pixie Dust", { "D585FF", "00FFEE" } },
    { "Fizzy Peach", { "F24645", "EBC08D" } },
    { "Sweet Dream", { "3A3897", "A3A1FF" } },
    { "Firebrick", { "45145A", "FF5300" } },
    { "Wrought Iron", { "333333", "5A5454" } },
    { "Deep Sea", { "4F00BC", "29ABE2" } },
    { "Coastal Breeze", { "00B7FF", "FFFFC7" } },
    { "Evening Delight", { "93278F", "00A99D" } },
    { "Argon", { "03001e", "7303c0", "ec38bc", "fdeff9" } },
};

// Decodes with colorFromHex, so gradients are compared by colour value and the case of the hex
// digits no longer matters.
std::vector<Rgba> colorsOf(const std::vector<std::string> &texts)
{
    std::vector<Rgba> colors;
    for (const auto &text : texts)
        colors.push_back(colorFromHex(text));
    return colors;
}

TEST(ThemeCatalogue, HasTheTwentyThreeThemesInOrderWithExactTexts)
{
    const auto patterns = gradientPatterns();
    // Stops the test when the sizes differ, since the loop below uses one index for both lists.
    ASSERT_EQ(patterns.size(), expectedCatalogue.size());
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        SCOPED_TRACE(expectedCatalogue[i].name);
        EXPECT_EQ(patterns[i].name(), expectedCatalogue[i].name);
        EXPECT_EQ(patterns[i].fromColors(), expectedCatalogue[i].fromColors);
    }
}

TEST(ThemeCatalogue, TwoColourThemesArePaintedWithTheirColoursSpreadEvenly)
{
    const auto patterns = gradientPatterns();
    // The bound i + 1 leaves out the last entry, Argon, which does not have two colours. Writing
    // it as a sum also avoids wrapping below zero on an empty list.
    for (std::size_t i = 0; i + 1 < patterns.size(); ++i) {
        const auto &pattern = patterns[i];
        SCOPED_TRACE(pattern.name());
        const Gradient &gradient = pattern.gradient();
        EXPECT_EQ(gradient.colors(), colorsOf(pattern.fromColors()));
        EXPECT_EQ(gradient.effectiveStops(), (std::vector<double> { 0.0, 1.0 }));
    }
}

TEST(ThemeCatalogue, ArgonRunsFourColoursAtFixedStops)
{
    const auto patterns = gradientPatterns();
    const auto &argon = patterns.back();
    // Confirms that the last entry is the expected one before its colours and stops are judged.
    ASSERT_EQ(argon.name(), "Argon");
    const Gradient &gradient = argon.gradient();
    EXPECT_EQ(gradient.colors(), colorsOf({ "03001E", "7303C0", "EC38BC", "FDEFF9" }));
    // These stops are given by hand: four colours spread evenly would fall on thirds, not on 0.33
    // and 0.66.
    EXPECT_EQ(gradient.effectiveStops(), (std::vector<double> { 0.0, 0.33, 0.66, 1.0 }));
    EXPECT_EQ(gradient.angleDegrees(), 77.0);
    for (const auto &color : gradient.colors())
        EXPECT_EQ(color.alpha, 1.0);

    // Counts over the whole catalogue, so a second theme with four colours would be noticed here.
    const auto fourColours = std::count_if(
        patterns.begin(), patterns.end(), [](const GradientPattern &p) { return p.fromColors().size() == 4; });
    EXPECT_EQ(fourColours, 1);
}

struct StoredIndexCase
{
    const char *name;
    std::int64_t storedIndex;
    // No value means that the index selects no theme and the plain look applies.
    std::optional<std::string> theme;
};

class ThemeForStoredIndex : public ::testing::TestWithParam<StoredIndexCase>
{
};

TEST_P(ThemeForStoredIndex, SelectsByPositionPlusOne)
{
    const auto &c = GetParam();
    const auto pattern = patternForStoredIndex(c.storedIndex);
    // Must be an ASSERT: the check below reads c.theme whenever a pattern was found, which is
    // valid only if both are present or both absent.
    ASSERT_EQ(pattern.has_value(), c.theme.has_value());
    if (pattern) {
        EXPECT_EQ(pattern->name(), *c.theme);
    }
}

// Two themes share "FCEE21", so they can only be told apart by position.
INSTANTIATE_TEST_SUITE_P(Indexes, ThemeForStoredIndex,
    ::testing::Values(StoredIndexCase { "PlainLook", 0, std::nullopt }, StoredIndexCase { "First", 1, "Ocean Blue" },
        StoredIndexCase { "SharedColourFirst", 3, "Luscious Lime" },
        StoredIndexCase { "SharedColourSecond", 5, "Fresh Papaya" }, StoredIndexCase { "Last", 23, "Argon" },
        StoredIndexCase { "PastTheEnd", 24, std::nullopt }, StoredIndexCase { "Negative", -1, std::nullopt }),
    testing::RowName {});

struct DirectionCase
{
    const char *name;
    int direction;
    double degrees;
};

class GradientAngle : public ::testing::TestWithParam<DirectionCase>
{
};

TEST_P(GradientAngle, MapsNamedDirectionsAndReadsOthersAsDegrees)
{
    EXPECT_EQ(gradientAngleDegrees(GetParam().direction), GetParam().degrees);
}

// Numbers that are not named directions are taken as degrees and brought into one turn: 450 - 360
// is 90, and -90 + 360 is 270.
INSTANTIATE_TEST_SUITE_P(Directions, GradientAngle,
    ::testing::Values(DirectionCase { "TopToBottom", gradientDirection::topToBottom, 180.0 },
        DirectionCase { "LeftToRight", gradientDirection::leftToRight, 90.0 },
        DirectionCase { "TopLeftToBottomRight", gradientDirection::topLeftToBottomRight, 135.0 },
        DirectionCase { "BottomLeftToTopRight", gradientDirection::bottomLeftToTopRight, 45.0 },
        DirectionCase { "NumericSeventySeven", 77, 77.0 }, DirectionCase { "PastAFullTurn", 450, 90.0 },
        DirectionCase { "Negative", -90, 270.0 }),
    testing::RowName {});

} // namespace
} // namespace corvella
