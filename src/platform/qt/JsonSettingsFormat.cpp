#include "platform/qt/JsonSettingsFormat.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvella {
namespace {

constexpr auto boolKind = "bool";
constexpr auto intKind = "int";
constexpr auto doubleKind = "double";
constexpr auto textKind = "text";

bool readDevice(QIODevice &device, QSettings::SettingsMap &map)
{
    return JsonSettingsFormat::parse(device.readAll(), map);
}

bool writeDevice(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray bytes = JsonSettingsFormat::serialize(map);
    return device.write(bytes) == bytes.size();
}

} // namespace

QSettings::Format JsonSettingsFormat::format()
{
    static const QSettings::Format registered
        = QSettings::registerFormat(QStringLiteral("json"), readDevice, writeDevice, Qt::CaseSensitive);
    return registered;
}

bool JsonSettingsFormat::parse(const QByteArray &bytes, QSettings::SettingsMap &map, int *skipped)
{
    if (skipped != nullptr)
        *skipped = 0;
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        if (entry.size() != 1) {
            if (skipped != nullptr)
                ++*skipped;
            continue;
        }
        const auto before = map.size();
        const QString kind = entry.begin().key();
        const QJsonValue v = entry.begin().value();
        if (kind == QLatin1String(boolKind) && v.isBool()) {
            map.insert(it.key(), v.toBool());
        } else if (kind == QLatin1String(intKind) && v.isString()) {
            bool ok = false;
            const qlonglong n = v.toString().toLongLong(&ok);
            if (ok)
                map.insert(it.key(), n);
        } else if (kind == QLatin1String(doubleKind) && v.isDouble()) {
            map.insert(it.key(), v.toDouble());
        } else if (kind == QLatin1String(textKind) && v.isString()) {
            map.insert(it.key(), v.toString());
        }
        if (map.size() == before && skipped != nullptr)
            ++*skipped;
    }
    return true;
}

QByteArray JsonSettingsFormat::serialize(const QSettings::SettingsMap &map)
{
    QJsonObject root;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QVariant &v = it.value();
        QJsonObject entry;
        switch (v.typeId()) {
        case QMetaType::Bool:
            entry.insert(QLatin1String(boolKind), v.toBool());
            break;
        case QMetaType::LongLong:
        case QMetaType::Int:
            entry.insert(QLatin1String(intKind), QString::number(v.toLongLong()));
            break;
        case QMetaType::Double:
            entry.insert(QLatin1String(doubleKind), v.toDouble());
            break;
        default:
            entry.insert(QLatin1String(textKind), v.toString());
            break;
        }
        root.insert(it.key(), entry);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace corvella
