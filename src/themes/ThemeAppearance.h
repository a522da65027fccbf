#pragma once

#include "support/Rgba.h"
#include "themes/GradientPattern.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvella {

// The plain look's colours by their role. They follow the desktop's light or
// dark palette, so the rules below only name the role; the view resolves it.
enum class SemanticColor {
    GroupedBackground, // screen backgrounds
    TertiaryBackground, // cards, panels and menu rows on them
    Label,
    SecondaryLabel,
    Separator,
    SystemBlue,
    LightGray,
    Clear,
};

// One colour of a look: a role of the plain look, or a fixed colour.
struct Paint
{
    std::optional<SemanticColor> role;
    Rgba color;

    [[nodiscard]] static Paint semantic(SemanticColor semanticRole) { return { semanticRole, {} }; }
    [[nodiscard]] static Paint fixed(Rgba fixedColor) { return { std::nullopt, fixedColor }; }
    [[nodiscard]] bool isSemantic() const { return role.has_value(); }
    [[nodiscard]] bool operator==(const Paint &) const = default;
};

// The rounding steppers. The themed look puts them on a rounded accent plate
// with images of their own; the plain look keeps the toolkit's drawing.
struct StepperLook
{
    Paint background;
    Paint tint;
    double cornerRadius = 0.0;
    bool clipsToCorners = false;
    // Empty: the toolkit's own "-" and "+".
    std::string decrementImage;
    std::string incrementImage;

    [[nodiscard]] bool operator==(const StepperLook &) const = default;
};

// A row of the side menu: its card, title, value label and separator line,
// and the halo of its texts.
struct MenuRowLook
{
    Paint card;
    Paint title;
    Paint limit;
    Paint separator;
    Paint textHalo = Paint::semantic(SemanticColor::Clear);

    [[nodiscard]] bool operator==(const MenuRowLook &) const = default;
};

// Every colour the themed screens need for one stored theme. The home screen
// paints its controls, then (a turn of the main queue later) its surfaces;
// the theme screen its background and bar; the side menu its background and
// rows. Screen backgrounds are `background`, with `gradient` painted over it
// when the look has one.
struct ThemeAppearance
{
    // The catalogue entry painted as the screens' background; none for the
    // plain look.
    std::optional<GradientPattern> gradient;
    Paint background;

    // Home screen: surfaces.
    Paint cards;
    Paint sliderTrack;
    // Home screen: controls (labels, buttons, the amount field, steppers).
    Paint label;
    Paint buttonTint;
    Paint fieldText;
    Paint clearButtonTint;
    StepperLook stepper;
    // The numbers of the person strip.
    Paint personNumber;
    // A shade outlining white text where the gradient runs light
    // (textHaloFor); clear in the plain look and where white reads anyway.
    Paint textHalo = Paint::semantic(SemanticColor::Clear);

    // Theme screen: the bar's title and its back control.
    Paint barTitle;
    Paint barTint;

    // Side menu rows, which follow the accent text rather than the index.
    MenuRowLook menuRow;

    [[nodiscard]] bool isThemed() const { return gradient.has_value(); }
};

namespace themeLook {
// The accent text when "btnColor" has no value: five digits, which the hex
// rule reads as gray.
inline constexpr std::string_view missingAccent = "FFFFF";
inline constexpr double cardAlpha = 0.3;
inline constexpr double rowCardAlpha = 0.3;
inline constexpr double separatorAlpha = 0.6;
inline constexpr double trackAlpha = 0.8;
inline constexpr double stepperAlpha = 0.8;
inline constexpr double stepperCornerRadius = 8.0;
inline constexpr auto decrementImage = "minus";
inline constexpr auto incrementImage = "add";
// White text needs this contrast with what lies around it: the figure for
// large text and for the parts of controls.
inline constexpr double minimumTextContrast = 3.0;
// Where it falls short, white text keeps this contrast against its halo's
// shade of the gradient's lightest colour. Well above the need: an outline
// one pixel wide is fainter where it only partly covers a pixel, the more so
// on the softer edges of a hardware scene graph's text.
inline constexpr double textHaloContrast = 6.0;
} // namespace themeLook

// The halo of white text on `gradient`: clear when white keeps
// themeLook::minimumTextContrast on every colour of the gradient; otherwise
// black, just opaque enough that white keeps themeLook::textHaloContrast
// against the gradient's lightest colour shaded by it. Over the gradient's
// darker parts the same black is all but invisible.
[[nodiscard]] Paint textHaloFor(const Gradient &gradient);

// The look of the stored theme index ("BGColor") with the stored accent text
// ("btnColor", none when missing). Index 0 is the plain look; 1 to 23 the
// catalogue's themes. An index the app never writes (negative, above 23)
// shows the plain look rather than white text on a plain background. Menu
// rows use the plain colours exactly when the accent text is "white"; with
// no accent text they follow the index, so a themed menu stays readable.
[[nodiscard]] ThemeAppearance themeAppearance(std::int64_t storedIndex, const std::optional<std::string> &accentText);

} // namespace corvella
