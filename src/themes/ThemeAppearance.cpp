#include "themes/ThemeAppearance.h"

#include "core/SettingsKeys.h"
#include "support/HexColor.h"
#include "themes/ThemeCatalogue.h"

namespace corvella {
namespace {

constexpr Rgba white { 1.0, 1.0, 1.0, 1.0 };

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

void applyThemedLook(ThemeAppearance &look, GradientPattern pattern, const std::optional<std::string> &accentText)
{
    const Rgba accent = colorFromHex(accentText ? std::string_view(*accentText) : themeLook::missingAccent);
    const Paint whiteText = Paint::fixed(white);
    // Under the gradient, for the moment before it is painted.
    look.background = Paint::fixed(colorFromHex(pattern.fromColors().front()));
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

} // namespace

ThemeAppearance themeAppearance(std::int64_t storedIndex, const std::optional<std::string> &accentText)
{
    ThemeAppearance look;
    if (auto pattern = patternForStoredIndex(storedIndex))
        applyThemedLook(look, std::move(*pattern), accentText);
    else
        applyPlainLook(look);

    if (accentText)
        look.menuRow = *accentText == keys::plainAccent ? plainRow() : accentRow(*accentText);
    else
        look.menuRow = look.isThemed() ? accentRow(themeLook::missingAccent) : plainRow();
    return look;
}

} // namespace corvella
