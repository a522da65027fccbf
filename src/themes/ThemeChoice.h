#pragma once

#include <cstdint>
#include <string>

namespace corvella {

class SettingsStore;

// The accent text that goes with a stored theme index: "white" for the plain
// look (and for an index the catalogue does not have), otherwise the theme's
// first colour text exactly as the catalogue spells it ("03001e" for Argon).
[[nodiscard]] std::string accentTextForStoredIndex(std::int64_t storedIndex);

// Makes a theme the current one: its accent text under "btnColor", then the
// index under "BGColor". The two are always written together and in this
// order, so whoever reads the index finds its accent already in place.
void storeThemeChoice(SettingsStore &settings, std::int64_t storedIndex);

} // namespace corvella
