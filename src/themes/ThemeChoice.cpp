/*
 * Derives the accent text from the catalogue, falling back to the plain marker, and saves it with
 * the index, which is stored as given even if the catalogue has no such entry.
 */
#include "themes/ThemeChoice.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "themes/ThemeCatalogue.h"

namespace corvella {

std::string accentTextForStoredIndex(std::int64_t storedIndex)
{
    if (const auto pattern = patternForStoredIndex(storedIndex))
        return pattern->fromColors().front();
    return keys::plainAccent;
}

void storeThemeChoice(SettingsStore &settings, std::int64_t storedIndex)
{
    settings.setValue(accentTextForStoredIndex(storedIndex), keys::btnColor);
    settings.setInteger(storedIndex, keys::bgColor);
}

} // namespace corvella
