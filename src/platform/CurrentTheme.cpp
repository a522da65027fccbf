/*
 * Answers each question about the theme from the settings store and keeps no copy of index or
 * accent. A look combines an index with the stored accent, or with the accent a choice would
 * bring. choose stores before it emits, because a receiver asking for appearance() reads the store
 * again.
 */
#include "platform/CurrentTheme.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ThemeChoice.h"

namespace corvella {

CurrentTheme::CurrentTheme(SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{ }

std::int64_t CurrentTheme::index() const
{
    return m_settings.integerForKey(keys::bgColor);
}

bool CurrentTheme::isThemed() const
{
    return isCatalogueIndex(index());
}

ThemeAppearance CurrentTheme::appearance() const
{
    return appearance(index());
}

ThemeAppearance CurrentTheme::appearance(std::int64_t index) const
{
    return themeAppearance(index, m_settings.stringForKey(keys::btnColor));
}

ThemeAppearance CurrentTheme::chosenAppearance(std::int64_t index)
{
    return themeAppearance(index, accentTextForStoredIndex(index));
}

void CurrentTheme::choose(std::int64_t index)
{
    storeThemeChoice(m_settings, index);
    Q_EMIT changed();
}

} // namespace corvella
