#include "core/KeypadGate.h"

#include "common/RowName.h"
#include "core/TestLocales.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

struct GateRow
{
    std::string_view name;
    std::string_view locale;
    char32_t typed;
    std::optional<char16_t> handed;
};

class KeypadGate : public ::testing::TestWithParam<GateRow>
{
};

TEST_P(KeypadGate, HandsOnKeypadCharactersOnly)
{
    CORVELLA_REQUIRE_LOCALE(locale, GetParam().locale);
    EXPECT_EQ(keypadgate::pass(GetParam().typed, locale), GetParam().handed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadGate,
    ::testing::Values(GateRow{"digitZero", "en_US", U'0', u'0'}, GateRow{"digitNine", "ja_JP", U'9', u'9'},
                      GateRow{"point", "en_US", U'.', u'.'},
                      GateRow{"pointWhereCommaIsTheSeparator", "de_DE", U'.', u'.'},
                      GateRow{"commaBecomesPointDe", "de_DE", U',', u'.'},
                      GateRow{"commaBecomesPointFr", "fr_FR", U',', u'.'},
                      GateRow{"commaBecomesPointDa", "da_DK", U',', u'.'},
                      GateRow{"commaRefusedWherePointIsTheSeparator", "en_US", U',', std::nullopt},
                      GateRow{"commaRefusedInSwissGerman", "de_CH", U',', std::nullopt},
                      GateRow{"minus", "en_US", U'-', std::nullopt}, GateRow{"letter", "en_US", U'e', std::nullopt},
                      GateRow{"space", "de_DE", U' ', std::nullopt}, GateRow{"symbol", "en_US", U'$', std::nullopt},
                      GateRow{"arabicIndicDigit", "ar_SA", U'\u0661', std::nullopt},
                      GateRow{"fullwidthDigit", "ja_JP", U'\uFF11', std::nullopt},
                      GateRow{"emoji", "en_US", U'\U0001F600', std::nullopt}),
    testing::RowName{});

TEST(KeypadGateText, APasteMustPassWhole)
{
    const Locale german("de_DE");
    EXPECT_EQ(keypadgate::pass(u"12,5", german), u"12.5");
    EXPECT_EQ(keypadgate::pass(u"", german), u"");
    EXPECT_EQ(keypadgate::pass(u"12a", german), std::nullopt);
    EXPECT_EQ(keypadgate::pass(u"\U0001F600", german), std::nullopt);
}

} // namespace
} // namespace corvella
