#pragma once

#include <QByteArray>
#include <QSettings>

namespace corvella {

// The settings file's format. Every entry is an object naming its kind, so
// 23.0 stays a double and 23 an integer: {"tip_value": {"double": 23}}.
// Integers are written as text to keep all 64 bits.
class JsonSettingsFormat
{
public:
    // The format registered with QSettings (registered once per process).
    [[nodiscard]] static QSettings::Format format();

    // Reads what can be read; false when the document itself is unreadable.
    // Entries of an unknown kind are skipped and counted in `skipped`.
    static bool parse(const QByteArray &bytes, QSettings::SettingsMap &map, int *skipped = nullptr);
    // The entries of a document that does not read as a whole but whose
    // entries still do one by one: a file cut off mid-write keeps all but its
    // last entry, a damaged byte costs only the entry it falls in. Entries
    // that cannot be read are counted in `skipped`.
    [[nodiscard]] static QSettings::SettingsMap salvage(QByteArrayView bytes, int *skipped = nullptr);
    [[nodiscard]] static QByteArray serialize(const QSettings::SettingsMap &map);
};

} // namespace corvella
