#pragma once

#include "core/Locale.h"
#include "core/SettingsKeys.h"
#include "screens/menu/MenuConstants.h"

#include <QString>
#include <QStringList>

namespace corvella {

class SettingsStore;

// One of the two limits the menu sets: the settings key, the picker's title
// and the top of the range offered, which always starts at 1.
struct Limit
{
    const char *key;
    const char *title;
    long long top;

    // "1", "2", ... up to the top, in the locale's digits (those of the
    // money locale, like every number beside them): made each time a picker opens.
    [[nodiscard]] QStringList rowTexts(const Locale &locale) const;
    // The row of a stored value v is v - 1; a value outside the range (never
    // written by the app itself) opens on the nearest end.
    [[nodiscard]] int openingRow(long long value) const;
    // Stores the number of a chosen row's text, in the digits of any script,
    // under the key; false (and nothing stored) when the text is not a whole number.
    bool store(SettingsStore &settings, const QString &chosen) const;
};

inline constexpr Limit maxTipLimit { keys::maxTip, menu::maxTipPickerTitle, menu::maxTipTop };
inline constexpr Limit maxSplitLimit { keys::maxPerson, menu::maxSplitPickerTitle, menu::maxSplitTop };

} // namespace corvella
