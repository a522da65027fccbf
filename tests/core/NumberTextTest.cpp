/*
 * Checks the conversions between doubles and text: fixed decimals, the shortest form and strict
 * parsing. The last test switches the process to a German locale and expects the point to stay the
 * decimal sign.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace corvella {
namespace {

TEST(NumberTextTest, FixedRoundsTheExactDoubleTiesToEven)
{
    EXPECT_EQ(numbertext::fixed(38.0 / 3.0 * 1.0, 2), "12.67");
    EXPECT_EQ(numbertext::fixed(115.0 / 3.0, 2), "38.33");
    // 1.125 and 7.375 are exact doubles, so these two are true ties: the first keeps its even 2,
    // the second goes up to the even 8.
    EXPECT_EQ(numbertext::fixed(1.125, 2), "1.12");
    EXPECT_EQ(numbertext::fixed(7.375, 2), "7.38");
    EXPECT_EQ(numbertext::fixed(2.675, 2), "2.67"); // 2.67499999... as a double
    EXPECT_EQ(numbertext::fixed(0.0, 2), "0.00");
    EXPECT_EQ(numbertext::fixed(-1.5, 2), "-1.50");
    EXPECT_EQ(numbertext::fixed(1234567.0, 2), "1234567.00");
}

TEST(NumberTextTest, ShortestAddsPointZeroWhenWhole)
{
    EXPECT_EQ(numbertext::shortest(1200.0), "1200.0");
    EXPECT_EQ(numbertext::shortest(2.25), "2.25");
    EXPECT_EQ(numbertext::shortest(1.5525), "1.5525");
    EXPECT_EQ(numbertext::shortest(100000.0), "100000.0");
    EXPECT_EQ(numbertext::shortest(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(numbertext::shortest(-3.0), "-3.0");
}

TEST(NumberTextTest, ParseAcceptsWholeCLiteralsOnly)
{
    EXPECT_EQ(numbertext::parseDouble("12.5"), 12.5);
    EXPECT_EQ(numbertext::parseDouble(".5"), 0.5);
    EXPECT_EQ(numbertext::parseDouble("12."), 12.0);
    EXPECT_EQ(numbertext::parseDouble("-5"), -5.0);
    EXPECT_EQ(numbertext::parseDouble("1e3"), 1000.0);
    // 1e999 is well formed but beyond the range of a double; it gives nothing rather than
    // infinity.
    for (const char *bad : { "", " 1", "1 ", "12,5", "abc", "1.2.3", "inf", "nan", "1e999", "$1" })
        EXPECT_EQ(numbertext::parseDouble(bad), std::nullopt) << bad;
}

TEST(NumberTextTest, IgnoresTheProcessLocale)
{
    const char *german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (german == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(numbertext::fixed(12.5, 2), "12.50");
    EXPECT_EQ(numbertext::parseDouble("12.5"), 12.5);
    EXPECT_EQ(numbertext::parseDouble("12,5"), std::nullopt);
    // The C locale belongs to the whole process, so it is put back for the tests that run after
    // this one.
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace corvella
