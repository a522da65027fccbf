#include "support/Contrast.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

constexpr Rgba rgb(int red, int green, int blue)
{
    return Rgba { red / 255.0, green / 255.0, blue / 255.0, 1.0 };
}

struct ContrastCase
{
    const char *name;
    Rgba first;
    Rgba second;
    double expected; // the figure checkers publish, or worked by hand
};

class ContrastRatio : public ::testing::TestWithParam<ContrastCase>
{
};

TEST_P(ContrastRatio, MatchesThePublishedFiguresEitherWayRound)
{
    const auto &c = GetParam();
    EXPECT_NEAR(contrastRatio(c.first, c.second), c.expected, 0.005);
    EXPECT_NEAR(contrastRatio(c.second, c.first), c.expected, 0.005);
}

// The linear part of the sRGB curve (channels up to 10/255) and the power
// part, each primary's weight, and the extremes.
INSTANTIATE_TEST_SUITE_P(Pairs, ContrastRatio,
    ::testing::Values(ContrastCase { "BlackOnWhite", rgb(0, 0, 0), rgb(255, 255, 255), 21.0 },
        ContrastCase { "SameColour", rgb(46, 49, 146), rgb(46, 49, 146), 1.0 },
        ContrastCase { "MidGreyOnWhite", rgb(0x77, 0x77, 0x77), rgb(255, 255, 255), 4.48 },
        ContrastCase { "RedOnWhite", rgb(255, 0, 0), rgb(255, 255, 255), 4.0 },
        ContrastCase { "GreenOnWhite", rgb(0, 255, 0), rgb(255, 255, 255), 1.37 },
        ContrastCase { "BlueOnWhite", rgb(0, 0, 255), rgb(255, 255, 255), 8.59 },
        // (10 / 255 / 12.92 + 0.05) / 0.05, on the curve's linear part.
        ContrastCase { "NearBlackOnBlack", rgb(10, 10, 10), rgb(0, 0, 0), 1.0607 }),
    testing::RowName {});

TEST(RelativeLuminance, IgnoresAlpha)
{
    EXPECT_DOUBLE_EQ(relativeLuminance(Rgba { 1.0, 1.0, 1.0, 0.2 }), 1.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(Rgba { 0.0, 0.0, 0.0, 0.0 }), 0.0);
}

} // namespace
} // namespace corvella
