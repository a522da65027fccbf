/*
 * Drives the tip calculator as a screen would and checks its texts, numbers, stored tip and slider
 * moves. An Engine brings the calculator together with a settings store and a recording view.
 * setUp comes first and restores the tip; then edits, the slider, the person count and the
 * steppers change the calculation. Results take two forms: calculating writes a plain one, with
 * the symbol in front and a decimal point, and a stepper press writes the locale's currency form.
 * The closing random test checks that field and results agree.
 */
#include "core/TipCalculator.h"

#include "common/RowName.h"
#include "core/EngineFixture.h"
#include "core/KeypadGate.h"
#include "core/NumberText.h"
#include "core/SettingsKeys.h"
#include "core/TestLocales.h"
#include "core/Utf16.h"
#include "core/Validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <random>

namespace corvella {
namespace {

using testing::Engine;
using Slider = testing::RecordingView::Slider;

// The four result texts as one value, so that a single comparison covers them; the stream operator
// lets GoogleTest print them when it fails. They stay text because symbol, decimal sign and
// rounding are part of what is checked.
struct Results
{
    std::string tipAmount, totalBill, tipPerson, totalPerson;
    friend bool operator==(const Results &, const Results &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Results &r)
    {
        return out << r.tipAmount << " " << r.totalBill << " " << r.tipPerson << " " << r.totalPerson;
    }
};

// lblTotalAmount is the total for one person and lblTotalBill the whole bill. The order here has
// to follow the fields of Results, as all four are strings and a swap would still compile.
Results resultsOf(const TipCalculator &calculator)
{
    return { calculator.lblTipAmount(), calculator.lblTotalBill(), calculator.lblTipPerson(),
        calculator.lblTotalAmount() };
}

// Each row starts from a calculation of $40 under its own tip and persons
// ($6.00 tip for one person at 15 %), so "unchanged" is visible.
struct CalculationRow
{
    std::string_view name;
    double storedTip;
    std::int64_t persons;
    std::string_view amountText;
    Results expected;
};

class CalculateTip : public ::testing::TestWithParam<CalculationRow>
{
};

TEST_P(CalculateTip, WritesThePlainFormOfTheFourResults)
{
    const auto &row = GetParam();
    Engine engine;
    // Stored before setUp, because setUp is what reads the tip.
    engine.store.setDouble(row.storedTip, keys::tipValue);
    engine.calculator.setUp();
    // splitPerson takes the value of a stepper that starts at zero, one less than the number of
    // persons: 2 stands for three.
    engine.calculator.splitPerson(row.persons - 1);
    engine.calculator.calculateTip("$40");
    engine.calculator.calculateTip(row.amountText);
    EXPECT_EQ(resultsOf(engine.calculator), row.expected);
}

// In the tie row, 18 % of 12.5 is 2.25 and the total 14.75. Their halves, 1.125 and 7.375, are
// exact ties and go to the even digit, $1.12 and $7.38. Each text is rounded on its own, so two
// shares need not add up to the bill: twice $7.38 is $14.76.
INSTANTIATE_TEST_SUITE_P(Amounts, CalculateTip,
    ::testing::Values(CalculationRow { "onePerson", 15, 1, "$100", { "$15.00", "$115.00", "$15.00", "$115.00" } },
        CalculationRow { "threePersons", 15, 3, "$100", { "$15.00", "$115.00", "$5.00", "$38.33" } },
        CalculationRow { "tiesGoToTheEvenDigit", 18, 2, "$12.5", { "$2.25", "$14.75", "$1.12", "$7.38" } },
        CalculationRow { "trailingPoint", 15, 1, "$12.", { "$1.80", "$13.80", "$1.80", "$13.80" } },
        CalculationRow { "zero", 15, 1, "$0", { "$0.00", "$0.00", "$0.00", "$0.00" } },
        CalculationRow { "noGroupingAboveAThousand", 15, 1, "$2000", { "$300.00", "$2300.00", "$300.00", "$2300.00" } },
        CalculationRow { "textWithoutSymbol", 15, 1, "10", { "$1.50", "$11.50", "$1.50", "$11.50" } },
        // A label a stepper left negative: only the digits after the last "-" count.
        CalculationRow { "negativeLabelReadAsPositive", -5, 1, "$100", { "$5.00", "$105.00", "$5.00", "$105.00" } },
        CalculationRow { "symbolAloneChangesNothing", 15, 1, "$", { "$6.00", "$46.00", "$6.00", "$46.00" } },
        CalculationRow { "endsWithSymbolChangesNothing", 15, 1, "5$", { "$6.00", "$46.00", "$6.00", "$46.00" } },
        CalculationRow { "notANumberChangesNothing", 15, 1, "$1.2.3", { "$6.00", "$46.00", "$6.00", "$46.00" } },
        CalculationRow { "commaChangesNothing", 15, 1, "$12,5", { "$6.00", "$46.00", "$6.00", "$46.00" } },
        CalculationRow { "overflowChangesNothing", 15, 1, "$1e308", { "$6.00", "$46.00", "$6.00", "$46.00" } }),
    testing::RowName {});

TEST(CalculateTip, PlainFormKeepsThePointUnderEveryLocale)
{
    testing::forEachTableLocale([](Engine &engine) {
        const std::string symbol = engine.symbol();
        // The tip is 185.175 and the total 1419.675. Neither is an exact double, so the value held
        // lies a little above the half cent in one case and a little below it in the other, which
        // gives .18 and .67. The thousands stay ungrouped as well.
        engine.calculator.calculateTip(symbol + "1234.5");
        EXPECT_EQ(resultsOf(engine.calculator),
            (Results { symbol + "185.18", symbol + "1419.67", symbol + "185.18", symbol + "1419.67" }));
    });
}

struct SliderRow
{
    std::string_view name;
    float value;
    std::string_view label;
    double stored;
};

class TipSlider : public ::testing::TestWithParam<SliderRow>
{
};

TEST_P(TipSlider, TruncatesInSinglePrecisionAndStoresTheTip)
{
    Engine engine;
    engine.calculator.setUp();
    // Typing alone gives a tip of $15.00, so the last check below shows that tipSlider calculates
    // again by itself.
    engine.type(U"100");
    engine.calculator.tipSlider(GetParam().value);
    EXPECT_EQ(engine.calculator.lblTip(), GetParam().label);
    EXPECT_EQ(engine.calculator.doubleTip(), GetParam().stored);
    EXPECT_EQ(engine.store.valueForKey(keys::tipValue), SettingValue { GetParam().stored });
    // On an amount of 100 the tip in dollars equals the percentage, so the stored number serves
    // for both.
    EXPECT_EQ(engine.calculator.lblTipAmount(), "$" + numbertext::fixed(GetParam().stored, 2));
}

// 0.53F lies slightly below 0.53; times 100 in single precision it is about 52.999996, and cutting
// off the fraction gives 52. Rounding to the nearest would show 53 here and 24 for 0.237F.
INSTANTIATE_TEST_SUITE_P(Values, TipSlider,
    ::testing::Values(SliderRow { "truncates", 0.237F, "Tip - 23%", 23.0 },
        SliderRow { "singlePrecision", 0.53F, "Tip - 52%", 52.0 }, SliderRow { "start", 0.0F, "Tip - 0%", 0.0 },
        SliderRow { "end", 1.0F, "Tip - 100%", 100.0 }),
    testing::RowName {});

// The store being empty at the end also shows that setUp uses its default of 15 without writing
// it.
TEST(TipSlider, AValueThatIsNotANumberChangesNothing)
{
    Engine engine;
    engine.calculator.setUp();
    engine.calculator.tipSlider(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(engine.calculator.lblTip(), "Tip - 15%");
    EXPECT_EQ(engine.store.valueForKey(keys::tipValue), std::nullopt);
}

// One edit of the field under en_US, starting from results of $40 at 15 %.
struct EditRow
{
    std::string_view name;
    std::u16string_view text;
    std::size_t location;
    std::size_t length;
    std::u16string_view replacement;
    bool accepted;
    std::string_view field;
    std::string_view tipAmount;
};

class ShouldChangeAmount : public ::testing::TestWithParam<EditRow>
{
};

// The text passed in is the field before the edit, with location and length in UTF-16 units. The
// new calculator's own field is just "$", so the check of txtAmount also shows that the passed
// text is taken over when the edit is refused: deleting the symbol of "$5" leaves "$5".
TEST_P(ShouldChangeAmount, JudgesTheEdit)
{
    const auto &row = GetParam();
    Engine engine;
    engine.calculator.setUp();
    engine.calculator.calculateTip("$40");
    EXPECT_EQ(engine.calculator.shouldChangeAmount(row.text, row.location, row.length, row.replacement), row.accepted);
    EXPECT_EQ(engine.calculator.txtAmount(), row.field);
    EXPECT_EQ(engine.calculator.lblTipAmount(), row.tipAmount);
}

// The limits include the symbol: 20 characters without a point, 22 with one. "$" and 18 digits
// make 19, so one more digit fits and the next is refused. Deleting the last digit sets the
// results to zero, although calculateTip("$") leaves them alone. In the empty field the digit is
// refused but the symbol is put back, so a refusal can still change the field.
INSTANTIATE_TEST_SUITE_P(Edits, ShouldChangeAmount,
    ::testing::Values(EditRow { "firstDigit", u"$", 1, 0, u"5", true, "$5", "$0.75" },
        EditRow { "pointRightAfterSymbol", u"$", 1, 0, u".", false, "$", "$6.00" },
        EditRow { "pointAfterDigit", u"$5", 2, 0, u".", true, "$5.", "$0.75" },
        EditRow { "secondPoint", u"$5.", 3, 0, u".", false, "$5.", "$6.00" },
        EditRow { "deleteLastDigit", u"$5", 1, 1, u"", true, "$", "$0.00" },
        EditRow { "deleteSymbol", u"$5", 0, 1, u"", false, "$5", "$6.00" },
        EditRow { "typeBeforeSymbol", u"$5", 0, 0, u"1", false, "$5", "$6.00" },
        EditRow { "emptyFieldGainsSymbol", u"", 0, 0, u"5", false, "$", "$6.00" },
        EditRow { "twentyCharacters", u"$100000000000000000", 19, 0, u"0", true, "$1000000000000000000",
            "$150000000000000000.00" },
        EditRow {
            "twentyFirstCharacter", u"$1000000000000000000", 20, 0, u"0", false, "$1000000000000000000", "$6.00" },
        EditRow { "twentySecondWithPoint", u"$100000000000000000.5", 21, 0, u"0", true, "$100000000000000000.50",
            "$15000000000000000.00" },
        EditRow {
            "twentyThirdWithPoint", u"$100000000000000000.50", 22, 0, u"0", false, "$100000000000000000.50", "$6.00" },
        // The limit looks at the text before the edit: a pasted point does not raise it.
        EditRow { "pastedPointKeepsTheShorterLimit", u"$1000000000000000000", 20, 0, u".5", false,
            "$1000000000000000000", "$6.00" },
        // Characters, not UTF-16 units: a toned emoji is one character of four units.
        EditRow { "graphemeCountsOnce", u"$123456789012345678", 19, 0, u"\U0001F44D\U0001F3FD", true,
            "$123456789012345678\U0001F44D\U0001F3FD", "$6.00" },
        EditRow { "rangeOutsideTheText", u"$5", 2, 1, u"", false, "$5", "$6.00" }),
    testing::RowName {});

// Keys typed on the keypad at the end of a fresh field ('\b' deletes), in
// every locale: the field shows the symbol and a "." whatever the locale writes.
struct TypingRow
{
    std::string_view name;
    std::string_view locale;
    std::u32string_view keys;
    std::string_view amount; // the field after the symbol
    std::string_view tipAmount;
};

class Typing : public ::testing::TestWithParam<TypingRow>
{
};

TEST_P(Typing, ThroughTheGateAndTheFilter)
{
    // The macro declares the locale and, where ICU has none, returns from the function it stands
    // in. It therefore belongs in the test body and not in a helper.
    CORVELLA_REQUIRE_LOCALE(locale, GetParam().locale);
    Engine engine(locale);
    engine.calculator.setUp();
    engine.type(GetParam().keys);
    EXPECT_EQ(engine.calculator.txtAmount(), engine.symbol() + std::string(GetParam().amount));
    EXPECT_EQ(engine.calculator.lblTipAmount(), engine.symbol() + std::string(GetParam().tipAmount));
}

// Under de_DE the comma becomes the point, so 12,5 gives 12.5 and a tip of 1.875, shown as 1.88.
// Under en_US it is dropped, and 125 gives 18.75. The symbols of da_DK and ar_SA hold points of
// their own, which must not count as the amount's. Of four deletions after "12", the last two meet
// the symbol and are refused. Yen keep two decimals in this plain form.
INSTANTIATE_TEST_SUITE_P(Keys, Typing,
    ::testing::Values(TypingRow { "enUS", "en_US", U"12.5", "12.5", "1.88" },
        TypingRow { "enUSCommaNotOnKeypad", "en_US", U"12,5", "125", "18.75" },
        TypingRow { "deDECommaIsThePoint", "de_DE", U"12,5", "12.5", "1.88" },
        TypingRow { "deDESecondCommaRefused", "de_DE", U"12,,5", "12.5", "1.88" },
        TypingRow { "deDEPointAfterComma", "de_DE", U"12,.5", "12.5", "1.88" },
        TypingRow { "frFR", "fr_FR", U"12,5", "12.5", "1.88" },
        TypingRow { "daDKSymbolWithPoint", "da_DK", U"12.5", "12.5", "1.88" },
        TypingRow { "daDKComma", "da_DK", U"12,5", "12.5", "1.88" },
        TypingRow { "daDKPointRightAfterSymbol", "da_DK", U".5", "5", "0.75" },
        TypingRow { "arSASymbolWithPoints", "ar_SA", U"12.5", "12.5", "1.88" },
        TypingRow { "jaJP", "ja_JP", U"12.5", "12.5", "1.88" }, TypingRow { "deCH", "de_CH", U"12.5", "12.5", "1.88" },
        TypingRow { "deleteDownToTheSymbol", "da_DK", U"12\b\b\b\b5", "5", "0.75" },
        TypingRow { "deleteThenZeroResults", "ar_SA", U"7\b", "", "0.00" },
        // Arabic-Indic and Extended Arabic-Indic digits type as 0-9, the
        // Arabic decimal separator as the point, in every locale.
        TypingRow { "arSAArabicIndic", "ar_SA", U"\u0661\u0662\u066B\u0665", "12.5", "1.88" },
        TypingRow { "arEGArabicIndic", "ar_EG", U"\u0661\u0662\u066B\u0665", "12.5", "1.88" },
        TypingRow { "faIRExtended", "fa_IR", U"\u06F1\u06F2\u066B\u06F5", "12.5", "1.88" },
        TypingRow { "enUSArabicIndic", "en_US", U"\u0661\u0662\u066B\u0665", "12.5", "1.88" },
        TypingRow { "deDEExtendedWithComma", "de_DE", U"\u06F12,\u0665", "12.5", "1.88" },
        TypingRow { "arSAThreeScripts", "ar_SA", U"1\u06F2.\u0665", "12.5", "1.88" },
        TypingRow { "arSASecondArabicPointRefused", "ar_SA", U"\u0661\u0662\u066B\u066B\u0665", "12.5", "1.88" },
        TypingRow { "arEGArabicPointAfterPoint", "ar_EG", U"12.\u066B5", "12.5", "1.88" },
        TypingRow { "arSAArabicPointRightAfterSymbol", "ar_SA", U"\u066B\u0665", "5", "0.75" },
        TypingRow { "faIRThousandsSeparatorNotOnKeypad", "fa_IR", U"\u06F1\u066C\u06F2\u06F3\u06F4", "1234", "185.10" },
        TypingRow { "arEGDeleteAnArabicIndicDigit", "ar_EG", U"\u0661\u0662\b", "1", "0.15" }),
    testing::RowName {});

// A whole text pasted at the end of a fresh field: it passes the keypad whole
// or not at all.
struct PasteRow
{
    std::string_view name;
    std::string_view locale;
    std::u16string_view pasted;
    bool accepted;
    std::string_view amount; // the field after the symbol
    std::string_view tipAmount;
};

class Pasting : public ::testing::TestWithParam<PasteRow>
{
};

TEST_P(Pasting, ThroughTheGateAndTheFilter)
{
    CORVELLA_REQUIRE_LOCALE(locale, GetParam().locale);
    Engine engine(locale);
    engine.calculator.setUp();
    EXPECT_EQ(engine.paste(GetParam().pasted), GetParam().accepted);
    EXPECT_EQ(engine.calculator.txtAmount(), engine.symbol() + std::string(GetParam().amount));
    EXPECT_EQ(engine.calculator.lblTipAmount(), engine.symbol() + std::string(GetParam().tipAmount));
}

// The grouped text holds U+066C, which the keypad does not pass, so nothing goes in and the zeros
// from setUp remain. Typed key by key in the table above, the same separator is merely left out
// and the digits around it arrive.
INSTANTIATE_TEST_SUITE_P(Texts, Pasting,
    ::testing::Values(PasteRow { "arSAArabicIndic", "ar_SA", u"\u0661\u0662\u066B\u0665", true, "12.5", "1.88" },
        PasteRow { "arEGArabicIndic", "ar_EG", u"\u0661\u0660\u0660", true, "100", "15.00" },
        PasteRow { "faIRExtended", "fa_IR", u"\u06F1\u06F2\u066B\u06F5", true, "12.5", "1.88" },
        PasteRow { "enUSMixed", "en_US", u"1\u06F2\u066B5", true, "12.5", "1.88" },
        PasteRow { "deDEArabicIndicWithComma", "de_DE", u"\u0661\u0662,\u0665", true, "12.5", "1.88" },
        PasteRow { "arSAGroupedRefusedWhole", "ar_SA", u"\u0661\u066C\u0662\u0663\u0664", false, "", "0.00" }),
    testing::RowName {});

// A stepper press after typing an amount and choosing tip and persons. The
// expectations are values as the locale's texts show them.
enum class Stepper { Bill, Share };

struct StepperRow
{
    std::string_view name;
    std::u32string_view amount;
    float slider;
    std::int64_t persons;
    Stepper stepper;
    int direction; // +1 up, -1 down
    // When false, the press is refused and the five numbers after it are not read; the rows fill
    // them with zeros.
    bool changes;
    double tipAmount, totalBill, tipPerson, totalPerson;
    // The percentage after the press, rounded to the nearest whole number: a tip of 0.5 on 1.5 is
    // 33.3 and gives 33, and -0.4 on 10.4 is about -3.8 and gives -4.
    double tip;
};

class Steppers : public ::testing::TestWithParam<std::tuple<StepperRow, std::string_view>>
{
};

TEST_P(Steppers, RoundAndDeriveTheRest)
{
    const auto &[row, localeName] = GetParam();
    CORVELLA_REQUIRE_LOCALE(locale, localeName);
    Engine engine(locale);
    engine.calculator.setUp();
    engine.type(row.amount);
    engine.calculator.tipSlider(row.slider);
    engine.calculator.splitPerson(row.persons - 1);
    const Results before = resultsOf(engine.calculator);
    const double tipBefore = engine.calculator.doubleTip();
    // Forgets the moves recorded so far, so that the checks below see just those the press causes.
    engine.view.sliders.clear();

    // steperTip moves the total of the whole bill, steperTotal the share of one person. In both
    // cases the tip is what gives way, as the amount and the persons stay fixed.
    if (row.stepper == Stepper::Bill)
        engine.calculator.steperTip(static_cast<double>(row.direction));
    else
        engine.calculator.steperTotal(static_cast<double>(row.direction));

    // The memory follows the stepper even when the press changes nothing.
    const std::int64_t memory
        = row.stepper == Stepper::Bill ? engine.calculator.tipIncrement() : engine.calculator.personIncrement();
    // The memory starts at 0, so a stepper value of 1 counts as up and -1 as down, and that value
    // is then remembered.
    EXPECT_EQ(memory, row.direction);
    if (!row.changes) {
        EXPECT_EQ(resultsOf(engine.calculator), before);
        EXPECT_EQ(engine.calculator.doubleTip(), tipBefore);
        EXPECT_TRUE(engine.view.sliders.empty());
        return;
    }
    // The texts differ by locale, so they are read back as numbers instead of being compared.
    // shownAmount first brings the expectation to what the locale can show: a tip of 0.5 stays 0.5
    // with cents but is 0 in ja_JP, where half rounds to even.
    const auto read = [&](const std::string &text) { return Validation::doubleFromCurrency(text, locale); };
    EXPECT_DOUBLE_EQ(read(engine.calculator.lblTipAmount()), testing::shownAmount(locale, row.tipAmount));
    EXPECT_DOUBLE_EQ(read(engine.calculator.lblTotalBill()), testing::shownAmount(locale, row.totalBill));
    EXPECT_DOUBLE_EQ(read(engine.calculator.lblTipPerson()), testing::shownAmount(locale, row.tipPerson));
    EXPECT_DOUBLE_EQ(read(engine.calculator.lblTotalAmount()), testing::shownAmount(locale, row.totalPerson));
    EXPECT_EQ(engine.calculator.doubleTip(), row.tip);
    // The label's percentage in the locale's percent form (the forms
    // themselves: LocaleServicesTest); its number, read in ASCII digits, is the tip.
    const std::string label = localeservices::asciiDigits(locale, engine.calculator.lblTip());
    // The copy below skips these six characters, so the hyphen of the prefix is not taken for a
    // minus sign: "Tip - -4%" leaves "-4". Asserting the prefix first also keeps that offset
    // inside the text.
    ASSERT_TRUE(label.starts_with("Tip - ")) << label;
    std::string number;
    std::copy_if(label.begin() + 6, label.end(), std::back_inserter(number),
        [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    EXPECT_EQ(number, std::to_string(static_cast<int>(row.tip))) << label;
    // One press makes one move, to the new percentage as a fraction: 20 gives 0.2F. The flag is
    // true here and after clearing, but false when setUp restores a tip.
    EXPECT_EQ(engine.view.sliders, (std::vector<Slider> { { static_cast<float>(row.tip / 100.0), true } }));
    // A press does not store its percentage. The store keeps the one chosen on the slider, so
    // after a step from 15 to 20 it still holds 15. The product is formed in single precision, as
    // the slider rows above require.
    EXPECT_EQ(engine.store.valueForKey(keys::tipValue),
        SettingValue { std::trunc(static_cast<double>(row.slider * 100.0F)) });
}

// 10 at 15 % is 11.5; up gives 12, a tip of 2 or 20 %. Shared by two that is 5.75 each: up gives 6
// and a total of 12, down gives 5 and a total of 10 without a tip. A value that is already whole
// moves by one, so 115 becomes 116 or 114. Down is refused where the tip is already zero, and both
// steppers refuse an amount of zero.
constexpr std::array stepperRows = {
    // Cents in the total: the total jumps to the next unit and the tip follows it.
    StepperRow { "billUpFromCents", U"10", 0.15F, 1, Stepper::Bill, +1, true, 2, 12, 2, 12, 20 },
    StepperRow { "billUpWhole", U"100", 0.15F, 1, Stepper::Bill, +1, true, 16, 116, 16, 116, 16 },
    StepperRow { "billUpTwoPersons", U"100", 0.15F, 2, Stepper::Bill, +1, true, 16, 116, 8, 58, 16 },
    StepperRow { "billDownWhole", U"100", 0.15F, 1, Stepper::Bill, -1, true, 14, 114, 14, 114, 14 },
    StepperRow { "billDownToNoTip", U"10", 0.05F, 1, Stepper::Bill, -1, true, 0, 10, 0, 10, 0 },
    StepperRow { "billDownBelowNoTip", U"10", 0.0F, 1, Stepper::Bill, -1, false, 0, 0, 0, 0, 0 },
    StepperRow { "billWithZeroAmount", U"0", 0.15F, 1, Stepper::Bill, +1, false, 0, 0, 0, 0, 0 },
    StepperRow { "shareUpFromCents", U"10", 0.15F, 2, Stepper::Share, +1, true, 2, 12, 1, 6, 20 },
    StepperRow { "shareDownFromCents", U"10", 0.15F, 2, Stepper::Share, -1, true, 0, 10, 0, 5, 0 },
    StepperRow { "shareUpWhole", U"100", 0.15F, 1, Stepper::Share, +1, true, 16, 116, 16, 116, 16 },
    // The share may fall below the amount: a negative tip and percentage.
    StepperRow { "shareDownBelowTheAmount", U"10.4", 0.05F, 1, Stepper::Share, -1, true, -0.4, 10, -0.4, 10, -4 },
    StepperRow { "shareDownWithNoTip", U"10", 0.0F, 2, Stepper::Share, -1, false, 0, 0, 0, 0, 0 },
    StepperRow { "shareWithZeroAmount", U"0", 0.15F, 1, Stepper::Share, +1, false, 0, 0, 0, 0, 0 },
    // Above a thousand the locale's grouping shows in the total read back.
    StepperRow { "shareUpAboveAThousand", U"20000", 0.1F, 1, Stepper::Share, +1, true, 2001, 22001, 2001, 22001, 10 },
    StepperRow { "billUpAboveAThousand", U"1500", 0.15F, 2, Stepper::Bill, +1, true, 226, 1726, 113, 863, 15 },
    // The field's "." is the keypad's decimal point, even where the locale
    // groups thousands with it.
    StepperRow { "billUpFromATypedPoint", U"1.500", 0.15F, 1, Stepper::Bill, +1, true, 0.5, 2, 0.5, 2, 33 },
};

INSTANTIATE_TEST_SUITE_P(Presses, Steppers,
    ::testing::Combine(::testing::ValuesIn(stepperRows), ::testing::ValuesIn(testing::tableLocales)),
    [](const auto &row) {
        // Each row runs under every table locale, and GoogleTest needs unique names within a
        // suite, so the row's name alone would not do.
        return std::string(std::get<0>(row.param).name) + "_" + std::string(std::get<1>(row.param));
    });

// An empty field is not the same as a typed "0": here the memory stays at 0, while the zero-amount
// rows above still expect it to follow the press.
TEST(Steppers, NothingTypedLeavesTheMemoryAlone)
{
    Engine engine;
    engine.calculator.setUp();
    engine.calculator.steperTip(1.0);
    engine.calculator.steperTotal(-1.0);
    EXPECT_EQ(engine.calculator.tipIncrement(), 0);
    EXPECT_EQ(engine.calculator.personIncrement(), 0);
}

// Only the direction counts, not the distance: going from 0 to 3 raises the total by one, from 115
// to 116. A value equal to the memory after truncation counts as down.
TEST(Steppers, DirectionComesFromTheLastSeenValue)
{
    Engine engine;
    engine.calculator.setUp();
    engine.type(U"100");
    engine.calculator.steperTip(3.0); // up: 116
    engine.calculator.steperTip(2.0); // down: 115
    engine.calculator.steperTip(2.9); // truncated to 2, not above the memory: down again, 114
    EXPECT_EQ(engine.calculator.lblTotalBill(), "$114.00");
    EXPECT_EQ(engine.calculator.tipIncrement(), 2);
}

TEST(Steppers, TextsFollowTheLocalesCurrencyStyle)
{
    Engine engine(Locale("de_DE"));
    engine.calculator.setUp();
    engine.type(U"1000");
    // 1000 at 15 % is 1150, so one up gives 1151 and a tip of 151.
    engine.calculator.steperTip(1.0);
    EXPECT_EQ(engine.calculator.lblTotalBill(), "1.151,00\u00A0€");
    EXPECT_EQ(engine.calculator.lblTipAmount(), "151,00\u00A0€");
    // The next keystroke goes back to the plain form.
    engine.type(U"0");
    // The field is now €10000. The press had made the tip 15.1 %, rounded to 15, so the total is
    // 11500; with the unrounded percentage it would be 11510.
    EXPECT_EQ(engine.calculator.lblTotalBill(), "€11500.00");
}

// The steppers' currency texts come from ICU and so already carry the
// locale's digits where it has its own; they read back all the same.
TEST(Steppers, ArabicAndPersianTextsCarryTheirOwnDigits)
{
    CORVELLA_REQUIRE_LOCALE(arabic, "ar_SA");
    Engine saudi(arabic);
    saudi.calculator.setUp();
    saudi.type(U"10");
    saudi.calculator.steperTip(1.0);
    EXPECT_EQ(saudi.calculator.lblTotalBill(), "\u200F\u0661\u0662\u066B\u0660\u0660\u00A0\u0631.\u0633.\u200F");
    // Reading has to get past the direction marks, the Arabic-Indic digits and decimal separator,
    // and the points inside the symbol to arrive at 12.
    EXPECT_EQ(Validation::doubleFromCurrency(saudi.calculator.lblTotalBill(), arabic), 12.0);

    // A skip at this point still leaves the Saudi checks done; without fa_IR just the Persian half
    // is missing.
    CORVELLA_REQUIRE_LOCALE(persian, "fa_IR");
    Engine iranian(persian);
    iranian.calculator.setUp();
    iranian.type(U"10");
    iranian.calculator.steperTip(1.0);
    // The rial is written without decimals.
    EXPECT_EQ(iranian.calculator.lblTotalBill(), "\u200E\u0631\u06CC\u0627\u0644\u00A0\u06F1\u06F2");
    EXPECT_EQ(Validation::doubleFromCurrency(iranian.calculator.lblTotalBill(), persian), 12.0);
}

TEST(Steppers, APercentageBeyondAWholeNumberChangesNothing)
{
    Engine engine;
    engine.calculator.setUp();
    // The amount is 1e-19, and with its symbol it takes exactly the 22 characters allowed in a
    // field with a point. A tip of 1 on it would be 1e21 %, more than even a 64-bit integer can
    // hold, so the press below is refused as a whole and the total does not become 1.
    engine.type(U"0.0000000000000000001");
    const Results before = resultsOf(engine.calculator);
    engine.calculator.steperTip(1.0); // the total 1 would be a tip of about 1e21 %
    EXPECT_EQ(resultsOf(engine.calculator), before);
    EXPECT_EQ(engine.calculator.lblTip(), "Tip - 15%");
}

// A calculation under way: an amount, a tip from the slider, three persons.
class Clearing : public ::testing::Test
{
protected:
    // Leaves a total of $120.00 and a share of $40.00. Moving the slider also stores the tip of
    // 20, which the first test below expects to find again.
    void SetUp() override
    {
        engine.calculator.setUp();
        engine.type(U"100");
        engine.calculator.tipSlider(0.2F);
        engine.calculator.splitPerson(2);
    }

    Engine engine;
};

TEST_F(Clearing, ClearResetsEverythingButTheStoredTip)
{
    // The two presses give clearing something to undo: the bill goes up to 121, which makes each
    // share 40.33, and the share then goes down to 40. The memories stand at 1 and -1 afterwards.
    engine.calculator.steperTip(1.0);
    engine.calculator.steperTotal(-1.0);
    engine.view.sliders.clear();

    engine.calculator.clearCalculator();

    EXPECT_EQ(engine.calculator.txtAmount(), "$");
    EXPECT_EQ(engine.calculator.lblTip(), "Tip - 15%");
    EXPECT_EQ(engine.calculator.doubleTip(), 15.0);
    EXPECT_EQ(engine.calculator.doublePerson(), 1.0);
    EXPECT_EQ(engine.calculator.tipIncrement(), 0);
    EXPECT_EQ(engine.calculator.personIncrement(), 0);
    EXPECT_EQ(resultsOf(engine.calculator), (Results { "$0.00", "$0.00", "$0.00", "$0.00" }));
    EXPECT_EQ(engine.view.sliders, (std::vector<Slider> { { 0.15F, true } }));
    // The count is not reset before clearing, so this is the total for the whole test, the calls
    // in SetUp included.
    EXPECT_EQ(engine.view.scrolls, 1);
    // Clearing shows the default of 15 but keeps the last slider choice in the store, from where a
    // later setUp would restore 20.
    EXPECT_EQ(engine.store.valueForKey(keys::tipValue), SettingValue { 20.0 });
}

TEST_F(Clearing, TheFieldsClearButtonEmptiesTheAmountOnly)
{
    // The answer is false although the amount is gone: as with some refused edits, the calculator
    // has written the field itself and left the bare symbol in it. Tip and persons are untouched,
    // unlike in clearCalculator.
    EXPECT_FALSE(engine.calculator.clearAmount());
    EXPECT_EQ(engine.calculator.txtAmount(), "$");
    EXPECT_EQ(resultsOf(engine.calculator), (Results { "$0.00", "$0.00", "$0.00", "$0.00" }));
    EXPECT_EQ(engine.calculator.lblTip(), "Tip - 20%");
    EXPECT_EQ(engine.calculator.doublePerson(), 3.0);
}

struct RestoreRow
{
    std::string_view name;
    std::optional<SettingValue> stored;
    double tip;
    std::string_view label;
    // The slider moves expected from setUp: one for a restored tip, none when the default of 15 is
    // used.
    std::vector<Slider> sliders;
};

class SetUp : public ::testing::TestWithParam<RestoreRow>
{
};

TEST_P(SetUp, RestoresTheStoredTipAndShowsZero)
{
    const auto &row = GetParam();
    Engine engine;
    // An empty optional leaves the key missing, which is a case of its own; setObject keeps the
    // row's kind, so the text "23" is stored as text.
    if (row.stored)
        engine.store.setObject(*row.stored, keys::tipValue);
    engine.calculator.setUp();
    EXPECT_EQ(engine.calculator.doubleTip(), row.tip);
    EXPECT_EQ(engine.calculator.lblTip(), row.label);
    EXPECT_EQ(engine.view.sliders, row.sliders);
    EXPECT_EQ(engine.calculator.txtAmount(), "$");
    EXPECT_EQ(resultsOf(engine.calculator), (Results { "$0.00", "$0.00", "$0.00", "$0.00" }));
}

// A fraction survives in the tip and in the slider, and just the label cuts it: 23.7 shows as 23%.
// An integer is accepted as a number, but numeric text is not, as doubleForKey gives nothing for
// it. 1e300 is a valid double but too large for a whole percentage, so it falls back to 15 like a
// missing value.
INSTANTIATE_TEST_SUITE_P(Stored, SetUp,
    ::testing::Values(RestoreRow { "nothingStored", std::nullopt, 15.0, "Tip - 15%", {} },
        RestoreRow { "wholeTip", SettingValue { 23.0 }, 23.0, "Tip - 23%", { { 0.23F, false } } },
        RestoreRow { "labelTruncates", SettingValue { 23.7 }, 23.7, "Tip - 23%", { { 0.237F, false } } },
        RestoreRow { "notANumber", SettingValue { std::string("abc") }, 15.0, "Tip - 15%", {} },
        RestoreRow { "numericTextIsAnotherKind", SettingValue { std::string("23") }, 15.0, "Tip - 15%", {} },
        RestoreRow { "integerKind", SettingValue { std::int64_t { 40 } }, 40.0, "Tip - 40%", { { 0.4F, false } } },
        RestoreRow { "beyondAWholeNumber", SettingValue { 1e300 }, 15.0, "Tip - 15%", {} }),
    testing::RowName {});

// Random keystrokes and deletions at random places never break the field:
// it keeps its symbol, stays within its length, and the results always agree
// with the amount it shows.
TEST(InputFilterProperty, RandomEditsKeepTheFieldAndResultsConsistent)
{
    // Holds both decimal signs, so under each locale the gate also gets keys it has to change or
    // drop.
    constexpr std::u16string_view keys = u"0123456789.,";
    // The fixed seed makes a failure repeatable, and taking remainders instead of a standard
    // distribution keeps the choices the same across libraries. The generator runs on through all
    // the locales, so one that is left out changes the edits of those after it.
    std::mt19937 random(20261215);
    // es_CL, lo_LA and sg_CF are not in this list: there a field such as "$1.500" looks like the
    // locale's own text for fifteen hundred, and the checks below read the field back with the
    // locale.
    for (const std::string_view name : { "en_US", "de_DE", "da_DK", "ar_SA", "ja_JP" }) {
        const auto locale = Locale::known(name);
        if (!locale)
            continue;
        SCOPED_TRACE(name);
        for (int round = 0; round < 60; ++round) {
            Engine engine(*locale);
            engine.calculator.setUp();
            // The remainder runs from 0 to 4, which means one to five persons.
            engine.calculator.splitPerson(static_cast<std::int64_t>(random() % 5));
            const std::string symbol = engine.symbol();
            for (int step = 0; step < 40; ++step) {
                const std::u16string field = utf16::fromUtf8(engine.calculator.txtAmount());
                // About three edits in four go to the end of the field, as in normal typing. The
                // others go anywhere from 0 to the end, so some fall before or inside the symbol,
                // where they must not damage it. Positions are UTF-16 units, hence the conversion
                // above.
                const std::size_t at = random() % 4 == 0 ? random() % (field.size() + 1) : field.size();
                if (random() % 4 == 0 && at > 0) {
                    // The answer is ignored here and below, since refused edits have to leave a
                    // consistent field too. The range starts one unit before the cursor; with the
                    // cursor at 0 there is nothing to delete, and a key is typed instead.
                    static_cast<void>(engine.calculator.shouldChangeAmount(field, at - 1, 1, {}));
                } else {
                    // The gate may hand on another character, such as a point for the comma under
                    // de_DE, or none at all, and then the step makes no edit. The view passed on
                    // below points into this optional, which lives until the call is over.
                    const auto handed = keypadgate::pass(keys[random() % keys.size()], *locale);
                    if (handed)
                        static_cast<void>(
                            engine.calculator.shouldChangeAmount(field, at, 0, std::u16string_view(&*handed, 1)));
                }
                const std::string &text = engine.calculator.txtAmount();
                ASSERT_TRUE(text.starts_with(symbol)) << text;
                // 22 is the larger of the two limits, the one for a field with a point. It counts
                // characters, so the text is converted before counting.
                ASSERT_LE(utf16::graphemeCount(utf16::fromUtf8(text)), 22U) << text;
                // An amount that is no number ("$." after deleting a digit) keeps the last results.
                const std::string amountPart = text.substr(symbol.size());
                // A bare symbol is not skipped: it reads as zero, and the results have to be zero
                // with it.
                if (!amountPart.empty() && !numbertext::parseDouble(amountPart))
                    continue;
                const double amount = Validation::doubleFromCurrency(text, *locale);
                const double total = Validation::doubleFromCurrency(engine.calculator.lblTotalBill(), *locale);
                const double share = Validation::doubleFromCurrency(engine.calculator.lblTotalAmount(), *locale);
                // The tip stays at the default 15 %, as nothing here moves the slider, hence 1.15.
                // Half a cent allows for rounding to two decimals, which the plain form has under
                // ja_JP too. The second term grows with the amount and allows for the limited
                // precision of doubles: near 1e18 neighbouring values are 128 apart.
                ASSERT_NEAR(total, amount * 1.15, 0.005 + amount * 1e-15) << text;
                // The share is compared with the unrounded total divided by the persons. Dividing
                // the rounded total text could add an error of its own.
                ASSERT_NEAR(share, amount * 1.15 / engine.calculator.doublePerson(), 0.005 + amount * 1e-15) << text;
            }
        }
    }
}

} // namespace
} // namespace corvella
