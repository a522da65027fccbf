/*
 * Works out the full set of colours for a stored theme. The index decides between the themed and
 * the plain look for the screens; the accent text then decides the menu row on its own, so the two
 * settings may disagree. The halo is derived from the gradient's lightest colour while the themed
 * look is filled in, and is handed to the menu row at the end. Nothing is kept between calls.
 */
#include "themes/ThemeAppearance.h"

#include "core/SettingsKeys.h"
#include "support/Contrast.h"
#include "support/HexColor.h"
#include "themes/ThemeCatalogue.h"

#include <algorithm>

namespace corvella {
namespace {

constexpr Rgba white { 1.0, 1.0, 1.0, 1.0 };
constexpr Rgba black { 0.0, 0.0, 0.0, 1.0 };

Rgba withAlpha(Rgba color, double alpha)
{
    color.alpha = alpha;
    return color;
}

MenuRowLook plainRow()
{
    return { Paint::semantic(SemanticColor::TertiaryBackground), Paint::semantic(SemanticColor::Label),
        Paint::semantic(SemanticColor::SecondaryLabel), Paint::semantic(SemanticColor::Separator) };
}

// The text goes through colorFromHex, so an accent that is not six characters long still gives a
// row, with a gray card.
MenuRowLook accentRow(std::string_view accentText)
{
    return { Paint::fixed(withAlpha(colorFromHex(accentText), themeLook::rowCardAlpha)), Paint::fixed(white),
        Paint::fixed(white), Paint::fixed(withAlpha(white, themeLook::separatorAlpha)) };
}

void applyPlainLook(ThemeAppearance &look)
{
    const Paint label = Paint::semantic(SemanticColor::Label);
    look.background = Paint::semantic(SemanticColor::GroupedBackground);
    look.cards = Paint::semantic(SemanticColor::TertiaryBackground);
    look.sliderTrack = Paint::semantic(SemanticColor::SystemBlue);
    look.label = label;
    look.buttonTint = label;
    look.fieldText = label;
    look.clearButtonTint = Paint::semantic(SemanticColor::LightGray);
    look.stepper = StepperLook { Paint::semantic(SemanticColor::Clear), label, 0.0, false, {}, {} };
    look.personNumber = label;
    look.barTitle = label;
    look.barTint = label;
}

// Takes the pattern by value because it ends up inside the look. Its colour texts must not be
// empty, since the first one is read for the background.
void applyThemedLook(ThemeAppearance &look, GradientPattern pattern, const std::optional<std::string> &accentText)
{
    // The accent comes from the stored text and not from the pattern, so cards, slider and stepper
    // follow the setting even where it differs from the theme's first colour.
    const Rgba accent = colorFromHex(accentText ? std::string_view(*accentText) : themeLook::missingAccent);
    const Paint whiteText = Paint::fixed(white);
    // Under the gradient, for the moment before it is painted.
    look.background = Paint::fixed(colorFromHex(pattern.fromColors().front()));
    // The halo and the background have to be read from the pattern before the next line moves it
    // away.
    look.textHalo = textHaloFor(pattern.gradient());
    look.gradient = std::move(pattern);
    look.cards = Paint::fixed(withAlpha(accent, themeLook::cardAlpha));
    look.sliderTrack = Paint::fixed(withAlpha(accent, themeLook::trackAlpha));
    look.label = whiteText;
    look.buttonTint = whiteText;
    look.fieldText = whiteText;
    look.clearButtonTint = whiteText;
    look.stepper = StepperLook { Paint::fixed(withAlpha(accent, themeLook::stepperAlpha)), whiteText,
        themeLook::stepperCornerRadius, true, themeLook::decrementImage, themeLook::incrementImage };
    look.personNumber = whiteText;
    look.barTitle = whiteText;
    look.barTint = whiteText;
}

// `color` under black of opacity `alpha`, blended as the screens blend.
Rgba shaded(const Rgba &color, double alpha)
{
    // Black adds nothing to a channel, so blending only scales it: 0.8 under an opacity of 0.25
    // becomes 0.6.
    return { color.red * (1.0 - alpha), color.green * (1.0 - alpha), color.blue * (1.0 - alpha), 1.0 };
}

} // namespace

Paint textHaloFor(const Gradient &gradient)
{
    const auto &colors = gradient.colors();
    if (colors.empty())
        return Paint::semantic(SemanticColor::Clear);
    // White has its lowest contrast against the lightest colour, so checking that one covers the
    // others.
    const Rgba lightest = *std::max_element(colors.begin(), colors.end(),
        [](const Rgba &a, const Rgba &b) { return relativeLuminance(a) < relativeLuminance(b); });
    if (contrastRatio(white, lightest) >= themeLook::minimumTextContrast)
        return Paint::semantic(SemanticColor::Clear);
    // The least opacity, in hundredths, that reaches the figure. Full black
    // always does: white on black is 21:1.
    constexpr int steps = 100;
    Rgba halo = black;
    // Counting in whole steps and dividing avoids summed rounding errors: the last step gives an
    // opacity of exactly 1.0.
    for (int step = 1; step <= steps; ++step) {
        halo.alpha = static_cast<double>(step) / steps;
        if (contrastRatio(white, shaded(lightest, halo.alpha)) >= themeLook::textHaloContrast)
            break;
    }
    return Paint::fixed(halo);
}

ThemeAppearance themeAppearance(std::int64_t storedIndex, const std::optional<std::string> &accentText)
{
    ThemeAppearance look;
    if (auto pattern = patternForStoredIndex(storedIndex))
        applyThemedLook(look, std::move(*pattern), accentText);
    else
        applyPlainLook(look);

    // The plain accent is a marker word and not colour text, so it is compared before anything
    // reads it as hexadecimal.
    if (accentText)
        look.menuRow = *accentText == keys::plainAccent ? plainRow() : accentRow(*accentText);
    else
        look.menuRow = look.isThemed() ? accentRow(themeLook::missingAccent) : plainRow();
    // White rows on the theme's gradient share the screens' halo.
    if (!look.menuRow.title.isSemantic())
        look.menuRow.textHalo = look.textHalo;
    return look;
}

} // namespace corvella
