/*
 * Turns a limit's range into picker rows and a chosen row's text back into the stored number; row
 * and value differ by one.
 */
#include "screens/menu/Limit.h"

#include "core/LocaleServices.h"
#include "core/SettingsStore.h"
#include "screens/menu/LimitPicker.h"

#include <algorithm>

namespace corvella {

QStringList Limit::rowTexts(const Locale &locale) const
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(std::max(top, 0LL)));
    for (long long value = 1; value <= top; ++value)
        texts.append(QString::fromStdString(localeservices::wholeNumber(locale, value)));
    return texts;
}

int Limit::openingRow(long long value) const
{
    // With top 100, a stored 250 opens row 99 and a stored 0 opens row 0. The inner max keeps the
    // clamp's bounds in order when top is below 1.
    return static_cast<int>(std::clamp(value, 1LL, std::max(top, 1LL)) - 1);
}

bool Limit::store(SettingsStore &settings, const QString &chosen) const
{
    bool ok = false;
    const long long value = LimitPicker::latinDigits(chosen).toLongLong(&ok, 10);
    if (ok)
        settings.setInteger(value, key);
    return ok;
}

} // namespace corvella
