/*
 * Checks which characters the keypad gate hands on to the amount field, and in what form, under a
 * given locale. One table feeds `keypadgate::pass` single code points, the other feeds it whole
 * UTF-16 texts. In both, an accepted input comes back as ASCII digits and ".", and a refused one
 * as `nullopt`. Each row brings its own locale, because the answer for "," depends on it.
 */
#include "core/KeypadGate.h"

#include "common/RowName.h"
#include "core/TestLocales.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

// One key under one locale, with the result wanted from the gate.
struct GateRow
{
    // Becomes part of the test's name through `RowName`, so it must be unique within the table and
    // hold only letters, digits and underscores.
    std::string_view name;
    std::string_view locale;
    // A full code point, so that U+1F600, which needs two UTF-16 units, can be a row too.
    char32_t typed;
    // `nullopt` means the key is refused. Otherwise this is the character handed on, which may
    // differ from the typed one.
    std::optional<char16_t> handed;
};

class KeypadGate : public ::testing::TestWithParam<GateRow>
{
};

TEST_P(KeypadGate, HandsOnKeypadCharactersOnly)
{
    // Declares the `locale` that the next line passes to the gate.
    CORVELLA_REQUIRE_LOCALE(locale, GetParam().locale);
    EXPECT_EQ(keypadgate::pass(GetParam().typed, locale), GetParam().handed);
}

// Both digit blocks are tested at their edges: U+0660 gives 0 and U+0669 gives 9, while the
// neighbours U+065F and U+066A are refused; likewise U+06F0 to U+06F9 between U+06EF and U+06FA. A
// comma turns into "." under de_DE, whose decimal separator it is, but is refused under de_CH,
// which uses ".".
INSTANTIATE_TEST_SUITE_P(Keys, KeypadGate,
    ::testing::Values(GateRow { "digitZero", "en_US", U'0', u'0' }, GateRow { "digitNine", "ja_JP", U'9', u'9' },
        GateRow { "point", "en_US", U'.', u'.' }, GateRow { "pointWhereCommaIsTheSeparator", "de_DE", U'.', u'.' },
        GateRow { "commaBecomesPointDe", "de_DE", U',', u'.' }, GateRow { "commaBecomesPointFr", "fr_FR", U',', u'.' },
        GateRow { "commaBecomesPointDa", "da_DK", U',', u'.' },
        GateRow { "commaRefusedWherePointIsTheSeparator", "en_US", U',', std::nullopt },
        GateRow { "commaRefusedInSwissGerman", "de_CH", U',', std::nullopt },
        // ar_SA writes its decimals with U+066B, not ",".
        GateRow { "commaRefusedInArabic", "ar_SA", U',', std::nullopt },
        GateRow { "minus", "en_US", U'-', std::nullopt }, GateRow { "letter", "en_US", U'e', std::nullopt },
        GateRow { "space", "de_DE", U' ', std::nullopt }, GateRow { "symbol", "en_US", U'$', std::nullopt },
        // Arabic-Indic digits are 0-9 in every locale.
        GateRow { "arabicIndicZero", "ar_SA", U'\u0660', u'0' },
        GateRow { "arabicIndicNine", "ar_EG", U'\u0669', u'9' },
        GateRow { "arabicIndicInPersian", "fa_IR", U'\u0662', u'2' },
        GateRow { "arabicIndicInEnglish", "en_US", U'\u0663', u'3' },
        GateRow { "arabicIndicInGerman", "de_DE", U'\u0667', u'7' },
        // Extended Arabic-Indic digits (Persian, Urdu) too.
        GateRow { "extendedZero", "fa_IR", U'\u06F0', u'0' }, GateRow { "extendedNine", "fa_IR", U'\u06F9', u'9' },
        GateRow { "extendedInArabic", "ar_SA", U'\u06F4', u'4' },
        GateRow { "extendedInEnglish", "en_US", U'\u06F5', u'5' },
        GateRow { "extendedInGerman", "de_DE", U'\u06F6', u'6' },
        // The Arabic decimal separator is the point in every locale.
        GateRow { "arabicPointInArabic", "ar_SA", U'\u066B', u'.' },
        GateRow { "arabicPointInEgyptianArabic", "ar_EG", U'\u066B', u'.' },
        GateRow { "arabicPointInPersian", "fa_IR", U'\u066B', u'.' },
        GateRow { "arabicPointInEnglish", "en_US", U'\u066B', u'.' },
        GateRow { "arabicPointInGerman", "de_DE", U'\u066B', u'.' },
        // Next to the two digit blocks: separators and signs, never digits.
        GateRow { "arabicThousandsSeparator", "ar_SA", U'\u066C', std::nullopt },
        GateRow { "arabicPercentSign", "ar_SA", U'\u066A', std::nullopt },
        GateRow { "beforeArabicIndicZero", "ar_SA", U'\u065F', std::nullopt },
        GateRow { "beforeExtendedZero", "fa_IR", U'\u06EF', std::nullopt },
        GateRow { "afterExtendedNine", "fa_IR", U'\u06FA', std::nullopt },
        GateRow { "arabicComma", "ar_SA", U'\u060C', std::nullopt },
        GateRow { "devanagariDigit", "mr_IN", U'\u0967', std::nullopt },
        GateRow { "fullwidthDigit", "ja_JP", U'\uFF11', std::nullopt },
        GateRow { "emoji", "en_US", U'\U0001F600', std::nullopt }),
    testing::RowName {});

struct PasteRow
{
    std::string_view name;
    std::string_view locale;
    std::u16string_view pasted;
    // An empty text and `nullopt` are different results here: the first is an accepted paste of
    // nothing, the second a refusal.
    std::optional<std::u16string_view> handed;
};

class KeypadGatePaste : public ::testing::TestWithParam<PasteRow>
{
};

TEST_P(KeypadGatePaste, APasteMustPassWhole)
{
    CORVELLA_REQUIRE_LOCALE(locale, GetParam().locale);
    const auto handed = keypadgate::pass(GetParam().pasted, locale);
    // This has to be an ASSERT: if the gate accepted a text that the row wants refused, going on
    // would dereference the row's empty optional below.
    ASSERT_EQ(handed.has_value(), GetParam().handed.has_value());
    // A row that expects a refusal is finished here, as neither side holds a text to compare.
    if (handed) {
        EXPECT_EQ(*handed, *GetParam().handed);
    }
}

// One bad character refuses the whole text: "12a" gives `nullopt`, not "12". Scripts may be mixed,
// since each character is converted by itself: under de_DE, U+06F1, "2", "," and U+0665 become
// "1", "2", "." and "5". The same kind of comma makes the en_US and ar_SA rows fail.
INSTANTIATE_TEST_SUITE_P(Texts, KeypadGatePaste,
    ::testing::Values(PasteRow { "commaAsPoint", "de_DE", u"12,5", u"12.5" }, PasteRow { "empty", "de_DE", u"", u"" },
        PasteRow { "letterSpoilsAll", "de_DE", u"12a", std::nullopt },
        PasteRow { "emoji", "de_DE", u"\U0001F600", std::nullopt },
        PasteRow { "arabicIndicArSA", "ar_SA", u"\u0661\u0662\u066B\u0665", u"12.5" },
        PasteRow { "arabicIndicArEG", "ar_EG", u"\u0661\u0662\u066B\u0665", u"12.5" },
        PasteRow { "extendedFaIR", "fa_IR", u"\u06F1\u06F2\u066B\u06F5", u"12.5" },
        PasteRow { "extendedEnUS", "en_US", u"\u06F1\u06F2\u066B\u06F5", u"12.5" },
        PasteRow { "allArabicIndicDigitsDeDE", "de_DE", u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669",
            u"0123456789" },
        PasteRow { "allExtendedDigitsArSA", "ar_SA", u"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9",
            u"0123456789" },
        PasteRow { "threeScriptsEnUS", "en_US", u"1\u0662\u06F3.4", u"123.4" },
        PasteRow { "threeScriptsWithCommaDeDE", "de_DE", u"\u06F12,\u0665", u"12.5" },
        PasteRow { "arabicThousandsSeparatorArSA", "ar_SA", u"\u0661\u066C\u0662\u0663\u0664", std::nullopt },
        PasteRow { "commaGroupsInEnUS", "en_US", u"\u0661\u0662,\u0665", std::nullopt },
        PasteRow { "commaInArSA", "ar_SA", u"\u0661\u0662,\u0665", std::nullopt },
        PasteRow { "spaceInFaIR", "fa_IR", u"\u06F1\u06F2 \u06F5", std::nullopt }),
    testing::RowName {});

} // namespace
} // namespace corvella
