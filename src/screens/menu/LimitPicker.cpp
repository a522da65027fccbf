#include "screens/menu/LimitPicker.h"

#include "core/LocaleServices.h"
#include "core/SettingsStore.h"
#include "screens/menu/PickerViewController.h"

#include <algorithm>

namespace corvella {

QStringList LimitPicker::rowTexts(const Locale &locale) const
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(std::max(top, 0LL)));
    for (long long value = 1; value <= top; ++value)
        texts.append(QString::fromStdString(localeservices::wholeNumber(locale, value)));
    return texts;
}

int LimitPicker::openingRow(long long value) const
{
    return static_cast<int>(std::clamp(value, 1LL, std::max(top, 1LL)) - 1);
}

bool LimitPicker::store(SettingsStore &settings, const QString &chosen) const
{
    bool ok = false;
    const long long value = PickerViewController::latinDigits(chosen).toLongLong(&ok, 10);
    if (ok)
        settings.setInteger(value, key);
    return ok;
}

} // namespace corvella
