/*
 * Checks which paints the screens get for a stored theme index and an accent text. themeAppearance
 * takes both, and the main table shows that they act separately: the index picks the gradient and
 * the screen colours, while the accent text decides how the menu rows look. Further tests cover
 * steppers, the clear button and the background. The last part deals with the dark halo behind
 * white text, first through textHaloFor on bare gradients and then through whole appearances.
 */
#include "themes/ThemeAppearance.h"
#include "common/RowName.h"
#include "support/HexColor.h"
#include "themes/Gradient.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corvella {

// Readable failures: "Label" or "rgba(0.18, 0.19, 0.57, 0.3)".
void PrintTo(const Paint &paint, std::ostream *out)
{
    // A paint with a role returns early, so its colour channels are left out of the message. The
    // role is printed as the number of its enumerator.
    if (paint.role) {
        *out << "role " << static_cast<int>(*paint.role);
        return;
    }
    *out << "rgba(" << paint.color.red << ", " << paint.color.green << ", " << paint.color.blue << ", "
         << paint.color.alpha << ")";
}

namespace {

using testing::RowName;

Paint role(SemanticColor color)
{
    return Paint::semantic(color);
}

// Takes channels from 0 to 255 and divides them by 255.0, the same scale that Rgba uses; alpha is
// already a fraction from 0 to 1.
Paint rgb(int red, int green, int blue, double alpha = 1.0)
{
    return Paint::fixed({ red / 255.0, green / 255.0, blue / 255.0, alpha });
}

const Paint white = rgb(255, 255, 255);
// The paints expected when a themed look has an accent that cannot be read as a colour: the gray
// fallback at the two opacities used for accents, 0.3 for cards and 0.8 for slider tracks and
// steppers.
const Paint gray30 = Paint::fixed({ 0.5, 0.5, 0.5, 0.3 });
const Paint gray80 = Paint::fixed({ 0.5, 0.5, 0.5, 0.8 });

// One stored state and the paints it must give. The fields from rowCard to rowSeparator are apart
// from the others because the menu rows can be plain while the screens are themed, and the other
// way round.
struct AppearanceRow
{
    const char *name;
    std::int64_t storedIndex;
    // No value means that no accent was stored, which differs from the stored text "white".
    std::optional<std::string> accentText;
    // The catalogue entry painted behind the screens; empty for the plain look.
    std::string gradientName;
    Paint cards;
    Paint sliderTrack;
    Paint label;
    Paint stepperBackground;
    Paint rowCard;
    Paint rowTitle;
    Paint rowLimit;
    Paint rowSeparator;
};

// The plain look is expected as semantic roles and not as fixed colours, so a fixed paint that
// merely looks the same would fail the comparison.
const Paint plainCard = role(SemanticColor::TertiaryBackground);
const Paint label = role(SemanticColor::Label);
const Paint secondary = role(SemanticColor::SecondaryLabel);
const Paint separator = role(SemanticColor::Separator);
const Paint blue = role(SemanticColor::SystemBlue);
const Paint clear = role(SemanticColor::Clear);
const Paint whiteLine = rgb(255, 255, 255, 0.6);

class ThemeAppearanceTable : public ::testing::TestWithParam<AppearanceRow>
{
};

TEST_P(ThemeAppearanceTable, PaintsEveryScreenOfTheStoredTheme)
{
    const AppearanceRow &row = GetParam();
    const ThemeAppearance look = themeAppearance(row.storedIndex, row.accentText);

    // An empty gradientName doubles as the mark of a plain row, so isThemed and the presence of a
    // gradient are checked against the same field.
    EXPECT_EQ(look.isThemed(), !row.gradientName.empty());
    EXPECT_EQ(look.gradient ? look.gradient->name() : std::string(), row.gradientName);
    EXPECT_EQ(look.cards, row.cards);
    EXPECT_EQ(look.sliderTrack, row.sliderTrack);
    EXPECT_EQ(look.stepper.background, row.stepperBackground);
    EXPECT_EQ(look.menuRow.card, row.rowCard);
    EXPECT_EQ(look.menuRow.title, row.rowTitle);
    EXPECT_EQ(look.menuRow.limit, row.rowLimit);
    EXPECT_EQ(look.menuRow.separator, row.rowSeparator);

    // Every control the home screen recolours, the strip's numbers and the
    // theme screen's bar take the one label colour of the look.
    for (const Paint &control : { look.label, look.buttonTint, look.fieldText, look.stepper.tint, look.personNumber,
             look.barTitle, look.barTint })
        EXPECT_EQ(control, row.label);
}

// With index 1 and "2E3192" the cards are 46, 49, 146 at opacity 0.3 and the slider track is the
// same colour at 0.8. Valid theme indexes run from 1 to 23; 0, 24 and -1 all give the plain
// screens. The missing accent behaves differently by index: at 5 the rows turn gray with white
// text, at 0 they stay plain.
INSTANTIATE_TEST_SUITE_P(ThemeAppearance, ThemeAppearanceTable,
    ::testing::Values(AppearanceRow { "plainLook", 0, "white", "", plainCard, blue, label, clear, plainCard, label,
                          secondary, separator },
        AppearanceRow { "oceanBlue", 1, "2E3192", "Ocean Blue", rgb(0x2E, 0x31, 0x92, 0.3), rgb(0x2E, 0x31, 0x92, 0.8),
            white, rgb(0x2E, 0x31, 0x92, 0.8), rgb(0x2E, 0x31, 0x92, 0.3), white, white, whiteLine },
        AppearanceRow { "reflexSilverInTheMiddle", 12, "808080", "Reflex Silver", rgb(0x80, 0x80, 0x80, 0.3),
            rgb(0x80, 0x80, 0x80, 0.8), white, rgb(0x80, 0x80, 0x80, 0.8), rgb(0x80, 0x80, 0x80, 0.3), white, white,
            whiteLine },
        AppearanceRow { "argonKeepsItsLowerCaseAccent", 23, "03001e", "Argon", rgb(0x03, 0x00, 0x1E, 0.3),
            rgb(0x03, 0x00, 0x1E, 0.8), white, rgb(0x03, 0x00, 0x1E, 0.8), rgb(0x03, 0x00, 0x1E, 0.3), white, white,
            whiteLine },
        // "FFFFF" stands in for the missing accent and reads as gray.
        AppearanceRow { "themedWithoutAccent", 5, std::nullopt, "Fresh Papaya", gray30, gray80, white, gray80, gray30,
            white, white, whiteLine },
        AppearanceRow { "plainWithoutAccent", 0, std::nullopt, "", plainCard, blue, label, clear, plainCard, label,
            secondary, separator },
        // Rows follow the accent text, the screens the index.
        AppearanceRow { "plainIndexWithThemeAccent", 0, "2E3192", "", plainCard, blue, label, clear,
            rgb(0x2E, 0x31, 0x92, 0.3), white, white, whiteLine },
        // Only the exact word is the plain accent; anything else is colour text.
        AppearanceRow { "capitalWhiteIsNotThePlainAccent", 0, "White", "", plainCard, blue, label, clear, gray30, white,
            white, whiteLine },
        AppearanceRow { "themedIndexWithPlainAccent", 3, "white", "Luscious Lime", gray30, gray80, white, gray80,
            plainCard, label, secondary, separator },
        AppearanceRow { "indexAboveTheCatalogue", 24, "white", "", plainCard, blue, label, clear, plainCard, label,
            secondary, separator },
        AppearanceRow {
            "negativeIndex", -1, "white", "", plainCard, blue, label, clear, plainCard, label, secondary, separator }),
    RowName {});

// The plain stepper must leave both image names empty and its corners square, so the settings of a
// themed one cannot leak into it.
TEST(ThemeAppearance, ThemedSteppersSitOnARoundedPlateWithTheirOwnImages)
{
    const StepperLook themed = themeAppearance(7, "D74177").stepper;
    EXPECT_EQ(themed.cornerRadius, 8.0);
    EXPECT_TRUE(themed.clipsToCorners);
    EXPECT_EQ(themed.decrementImage, "minus");
    EXPECT_EQ(themed.incrementImage, "add");

    const StepperLook plain = themeAppearance(0, "white").stepper;
    EXPECT_EQ(plain.cornerRadius, 0.0);
    EXPECT_FALSE(plain.clipsToCorners);
    EXPECT_TRUE(plain.decrementImage.empty());
    EXPECT_TRUE(plain.incrementImage.empty());
}

TEST(ThemeAppearance, ClearButtonIsLightGrayOnThePlainLookAndWhiteOnAGradient)
{
    EXPECT_EQ(themeAppearance(0, "white").clearButtonTint, role(SemanticColor::LightGray));
    EXPECT_EQ(themeAppearance(19, "333333").clearButtonTint, white);
}

TEST(ThemeAppearance, ScreensBackgroundIsThePlainGroundOrTheThemesFirstColourUnderItsGradient)
{
    EXPECT_EQ(themeAppearance(0, "white").background, role(SemanticColor::GroupedBackground));
    // The ground under the gradient is opaque, unlike the cards, which use the theme colour at
    // 0.3.
    EXPECT_EQ(themeAppearance(2, "D4145A").background, rgb(0xD4, 0x14, 0x5A));
}

struct HaloRow
{
    const char *name;
    std::vector<std::string> colors;
    // The halo's opacity, worked out by hand from the WCAG luminance; 0: none.
    double alpha;
};

// Calls textHaloFor directly with small gradients, so the limit can be tested with grays that
// belong to no theme.
class TextHaloTable : public ::testing::TestWithParam<HaloRow>
{
};

// For pure white, black at 0.62 leaves a channel of 0.38 and a luminance near 0.119, so white text
// gets 1.05 / 0.169, about 6.2:1. At 0.61 the ratio is about 5.97:1, just too low, hence 0.62 in
// the table.
TEST_P(TextHaloTable, ShadesWhiteTextOnlyWhereTheGradientRunsLight)
{
    const HaloRow &row = GetParam();
    std::vector<Rgba> colors;
    for (const std::string &text : row.colors)
        colors.push_back(colorFromHex(text));
    // The angle is 0 in each case because the expected halo depends on the colours alone. Their
    // order does not matter either, as the two rows with FFFFC7 and 00B7FF show.
    const Paint halo = textHaloFor(Gradient(colors, 0));
    // Zero is a marker here: without a halo the result must be the semantic Clear role, not a
    // fixed black with zero opacity.
    if (row.alpha == 0.0) {
        EXPECT_EQ(halo, clear);
    } else {
        EXPECT_EQ(halo, Paint::fixed({ 0.0, 0.0, 0.0, row.alpha }));
    }
}

// White on #949494 is 3.03:1, on #959595 2.995:1. The halo is the least
// black, in hundredths, that gives white 6:1 on the lightest colour.
INSTANTIATE_TEST_SUITE_P(Gradients, TextHaloTable,
    ::testing::Values(HaloRow { "wroughtIronNeedsNone", { "333333", "5A5454" }, 0.0 },
        HaloRow { "whiteJustReadsOnTheLightEnd", { "000000", "949494" }, 0.0 },
        HaloRow { "whiteJustFallsShortOnTheLightEnd", { "000000", "959595" }, 0.34 },
        HaloRow { "coastalBreeze", { "00B7FF", "FFFFC7" }, 0.61 },
        HaloRow { "lightestColourFirst", { "FFFFC7", "00B7FF" }, 0.61 },
        HaloRow { "argonsLightCorner", { "03001e", "7303c0", "ec38bc", "fdeff9" }, 0.6 },
        HaloRow { "deepSea", { "4F00BC", "29ABE2" }, 0.38 }, HaloRow { "white", { "FFFFFF" }, 0.62 }),
    RowName {});

TEST(ThemeAppearance, WhiteMenuRowsShareTheScreensHaloPlainRowsAndThePlainLookHaveNone)
{
    const ThemeAppearance coastal = themeAppearance(21, "00B7FF");
    // This must hold first, otherwise the next comparison would also pass with two clear halos.
    EXPECT_NE(coastal.textHalo, clear);
    EXPECT_EQ(coastal.menuRow.textHalo, coastal.textHalo);

    // The rows keep the plain colours with the plain accent, dark text.
    const ThemeAppearance plainRows = themeAppearance(21, "white");
    // Only the accent differs between the two looks, so the screens keep their halo while the dark
    // row text loses it.
    EXPECT_EQ(plainRows.textHalo, coastal.textHalo);
    EXPECT_EQ(plainRows.menuRow.textHalo, clear);

    const ThemeAppearance plain = themeAppearance(0, "white");
    EXPECT_EQ(plain.textHalo, clear);
    EXPECT_EQ(plain.menuRow.textHalo, clear);

    // A theme alone does not bring a halo; the gradient's lightest colour must also be too light
    // for white text.
    EXPECT_EQ(themeAppearance(9, "312A6C").textHalo, clear) << "Victoria Purple is dark throughout";
}

} // namespace
} // namespace corvella
