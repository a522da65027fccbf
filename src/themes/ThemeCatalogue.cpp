/*
 * Holds the theme table and builds the catalogue's patterns from it. The presets come first in
 * table order and the four-colour gradient is appended last; a lookup checks the stored index,
 * builds the whole list and takes one entry out of it. Position is the only link between a stored
 * index and a theme, so table order and catalogue size belong together.
 */
#include "themes/ThemeCatalogue.h"

#include "core/TranslatableText.h"
#include "support/HexColor.h"
#include "themes/GradientDirection.h"

#include <array>
#include <string_view>

namespace corvella {
namespace {

struct PresetTheme
{
    std::string_view name;
    std::string_view from;
    std::string_view to;
};

// Each preset is painted from its first colour in the top-left corner to its
// second in the bottom-right: the accent colour sits where the menu and the
// person strip begin.
constexpr int presetDirection = gradientDirection::topLeftToBottomRight;

// The order is part of the stored data: the first row is index 1 and the last is 22. Inserting,
// removing or swapping rows would make an already stored index show another theme. The row count
// plus the one gradient appended later must equal themeCatalogueSize, because the lookup relies on
// that bound.
constexpr std::array<PresetTheme, 22> presetThemes { {
    { CORVELLA_TRANSLATE_NOOP("Themes", "Ocean Blue"), "2E3192", "1BFFFF" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Sanguine"), "D4145A", "FBB03B" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Luscious Lime"), "009245", "FCEE21" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Purple Lake"), "662D8C", "ED1E79" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Fresh Papaya"), "ED1C24", "FCEE21" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Ultramarine"), "00A8C5", "FFFF7E" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Pink Sugar"), "D74177", "FFE98A" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Lemon Drizzle"), "FB872B", "D9E021" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Victoria Purple"), "312A6C", "852D91" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Spring Greens"), "009E00", "FFFF96" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Mystic Mauve"), "B066FE", "63E2FF" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Reflex Silver"), "808080", "E6E6E6" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Berry Smoothie"), "8E78FF", "FC7D7B" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "New Leaf"), "00537E", "3AA17E" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Pixie Dust"), "D585FF", "00FFEE" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Fizzy Peach"), "F24645", "EBC08D" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Sweet Dream"), "3A3897", "A3A1FF" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Firebrick"), "45145A", "FF5300" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Wrought Iron"), "333333", "5A5454" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Deep Sea"), "4F00BC", "29ABE2" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Coastal Breeze"), "00B7FF", "FFFFC7" },
    { CORVELLA_TRANSLATE_NOOP("Themes", "Evening Delight"), "93278F", "00A99D" },
} };

// The one gradient of four colours: fixed stops, and a direction given as a
// number rather than a named direction.
constexpr auto argonName = "Argon";
constexpr std::array<std::string_view, 4> argonColors { "03001e", "7303c0", "ec38bc", "fdeff9" };
// One stop per colour. With a different count, Gradient would drop these and space the colours
// evenly, at thirds.
constexpr std::array<double, 4> argonStops { 0.0, 0.33, 0.66, 1.0 };
// Being outside 0 to 3, this is taken as an angle in degrees.
constexpr int argonDirection = 77;

// Keeps the order and number of the texts, since stops are matched to colours by position.
template <class Texts> std::vector<Rgba> colorsOf(const Texts &texts)
{
    std::vector<Rgba> colors;
    colors.reserve(texts.size());
    for (std::string_view text : texts)
        colors.push_back(colorFromHex(text));
    return colors;
}

} // namespace

std::vector<GradientPattern> gradientPatterns()
{
    std::vector<GradientPattern> patterns;
    patterns.reserve(static_cast<std::size_t>(themeCatalogueSize));
    for (const auto &theme : presetThemes) {
        std::vector<std::string> fromColors { std::string(theme.from), std::string(theme.to) };
        // No stops are passed, so the two colours land at 0.0 and 1.0. The colours are read here,
        // before the next line moves the texts into the pattern.
        Gradient gradient(colorsOf(fromColors), presetDirection);
        patterns.emplace_back(std::string(theme.name), std::move(fromColors), std::move(gradient));
    }
    std::vector<std::string> argonTexts(argonColors.begin(), argonColors.end());
    Gradient argon(colorsOf(argonTexts), argonDirection, std::vector<double>(argonStops.begin(), argonStops.end()));
    patterns.emplace_back(argonName, std::move(argonTexts), std::move(argon));
    return patterns;
}

std::optional<GradientPattern> patternForStoredIndex(std::int64_t storedIndex)
{
    // Has to come before the subtraction below: index 0 would otherwise turn into a huge position.
    if (!isCatalogueIndex(storedIndex))
        return std::nullopt;
    auto patterns = gradientPatterns();
    // Index 1 is position 0 and index 23 is position 22, the appended gradient. The list is local,
    // so the entry can be moved out instead of copied.
    return std::move(patterns[static_cast<std::size_t>(storedIndex - 1)]);
}

} // namespace corvella
