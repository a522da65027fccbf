#pragma once

#include "themes/GradientPattern.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace corvella {

// The stored theme index ("BGColor") of the plain look, which has no entry in
// the catalogue; entries are stored as their position + 1.
inline constexpr std::int64_t plainLookThemeIndex = 0;
inline constexpr std::int64_t themeCatalogueSize = 23;

// Whether a stored index selects one of the catalogue's themes (1 to 23).
[[nodiscard]] constexpr bool isCatalogueIndex(std::int64_t storedIndex)
{
    return storedIndex > plainLookThemeIndex && storedIndex <= themeCatalogueSize;
}

// The 23 gradient themes in their fixed order, built afresh on every call.
// Themes are told apart by position only: two of them share a colour.
[[nodiscard]] std::vector<GradientPattern> gradientPatterns();

// The theme a stored index selects: none for the plain look (0) and for
// values the app never writes (negative or above 23).
[[nodiscard]] std::optional<GradientPattern> patternForStoredIndex(std::int64_t storedIndex);

} // namespace corvella
