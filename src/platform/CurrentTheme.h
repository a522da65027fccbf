#pragma once

#include "themes/ThemeAppearance.h"

#include <QObject>

#include <cstdint>

namespace corvella {

class SettingsStore;

// The theme the app is shown in: the stored index ("BGColor") with its
// accent text ("btnColor"), read from the store whenever asked, so a look
// painted a turn later takes the accent stored by then. The theme screen
// makes a choice through it; everyone who paints with the theme hears of
// the change from `changed`. The app owns one; the screens paint their own
// looks from it, each in the order its painting asks for.
class CurrentTheme final : public QObject
{
    Q_OBJECT

public:
    explicit CurrentTheme(SettingsStore &settings, QObject *parent = nullptr);

    // The stored index; 0 when nothing is stored.
    [[nodiscard]] std::int64_t index() const;
    // The stored index is one of the catalogue's themes (not the plain look,
    // nor an index the catalogue does not have).
    [[nodiscard]] bool isThemed() const;
    // The look of the stored theme.
    [[nodiscard]] ThemeAppearance appearance() const;
    // The look of theme `index` with the accent text stored now.
    [[nodiscard]] ThemeAppearance appearance(std::int64_t index) const;
    // The look theme `index` has once chosen, with the accent text a choice
    // stores for it.
    [[nodiscard]] static ThemeAppearance chosenAppearance(std::int64_t index);

    // Makes `index` the current theme: its accent and index are stored, then
    // `changed` is emitted. Choosing the current theme again stores and
    // announces it again.
    void choose(std::int64_t index);

Q_SIGNALS:
    // A theme was chosen; the store already holds it.
    void changed();

private:
    SettingsStore &m_settings;
};

} // namespace corvella
