/*
 * Checks how colour text becomes an Rgba. One parameterised test runs over a table that pairs a
 * text with the colour it must give, comparing all four channels. The rows keep two outcomes for
 * bad text apart: a wrong length gives grayColor, while six characters with no hex digit to read
 * give black.
 */
#include "support/HexColor.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

#include <string>

namespace corvella {
namespace {

struct HexCase
{
    const char *name;
    std::string text;
    Rgba expected;
};

constexpr Rgba rgb(int red, int green, int blue)
{
    return Rgba { red / 255.0, green / 255.0, blue / 255.0, 1.0 };
}

class ColorFromHex : public ::testing::TestWithParam<HexCase>
{
};

TEST_P(ColorFromHex, ReadsTheColourOrFallsBackCalmly)
{
    const auto &c = GetParam();
    const Rgba color = colorFromHex(c.text);
    EXPECT_DOUBLE_EQ(color.red, c.expected.red);
    EXPECT_DOUBLE_EQ(color.green, c.expected.green);
    EXPECT_DOUBLE_EQ(color.blue, c.expected.blue);
    EXPECT_DOUBLE_EQ(color.alpha, c.expected.alpha);
}

// The digits are read as one number and then split into channels: "12GGGG" stops after 0x12, which
// is 18 and lands in blue, and "0x12ab" is 0x0012AB, so 0, 18, 171. Length is judged after the
// outer blanks and one hash are gone, so "##123456" still has seven characters and is gray.
INSTANTIATE_TEST_SUITE_P(Texts, ColorFromHex,
    ::testing::Values(HexCase { "UpperCaseDigits", "2E3192", rgb(46, 49, 146) },
        HexCase { "LowerCaseWithHashAndSpace", " #fbb03b\n", rgb(251, 176, 59) },
        HexCase { "UnicodeSpaceAndLineSeparator", "\u3000\t2e3192\u2028", rgb(46, 49, 146) },
        HexCase { "NoBreakSpace", "\u00A0FBB03B\u00A0", rgb(251, 176, 59) },
        HexCase { "WordWhiteIsGray", "white", grayColor }, HexCase { "FiveDigitsIsGray", "FFFFF", grayColor },
        HexCase { "EightDigitsIsGray", "#FFFFFFFF", grayColor }, HexCase { "EmptyIsGray", "", grayColor },
        HexCase { "HashAloneIsGray", "#", grayColor }, HexCase { "OnlyOneHashIsRemoved", "##123456", grayColor },
        HexCase { "NoDigitIsBlack", "GGGGGG", rgb(0, 0, 0) }, HexCase { "DigitHeadIsRead", "12GGGG", rgb(0, 0, 18) },
        HexCase { "HexPrefixIsAccepted", "0x12ab", rgb(0, 18, 171) },
        HexCase { "SpaceAfterHashIsSkippedByTheScan", "# 12345", rgb(1, 35, 69) },
        // Six user-perceived characters, seven code points, eight bytes.
        HexCase { "LengthCountsCharactersNotBytes", "12345e\u0301", rgb(18, 52, 94) },
        HexCase { "InvalidUtf8IsBlackNotACrash", std::string(6, '\xff'), rgb(0, 0, 0) }),
    testing::RowName {});

} // namespace
} // namespace corvella
