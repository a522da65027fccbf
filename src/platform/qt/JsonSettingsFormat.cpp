/*
 * Turns a settings map into indented JSON and back, through the two callbacks that QSettings runs
 * when it loads or stores a file in the registered format. Reading has two paths that share one
 * entry reader: parse needs a document that is valid as a whole and passes over single bad
 * entries, while salvage cuts the raw bytes into members and parses each one alone. Apart from the
 * registered format number no state is kept, so maps and counts travel through the arguments.
 */
#include "platform/qt/JsonSettingsFormat.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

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
    // A short write counts as a failure, so QSettings learns that the file is not complete.
    const QByteArray bytes = JsonSettingsFormat::serialize(map);
    return device.write(bytes) == bytes.size();
}

// Puts one entry in `map` when it names a kind we know and holds a value of
// that kind; false otherwise.
bool readEntry(const QString &key, const QJsonValue &entryValue, QSettings::SettingsMap &map)
{
    const QJsonObject entry = entryValue.toObject();
    // toObject() gives an empty object for anything that is not one, so a bare number or null is
    // refused here too.
    if (entry.size() != 1)
        return false;
    const QString kind = entry.begin().key();
    const QJsonValue v = entry.begin().value();
    if (kind == QLatin1String(boolKind) && v.isBool()) {
        map.insert(key, v.toBool());
        return true;
    }
    // A JSON number under this kind is refused: as a double, 9007199254740993 would become
    // 9007199254740992. Text that is no integer or does not fit 64 bits leaves the map untouched.
    if (kind == QLatin1String(intKind) && v.isString()) {
        bool ok = false;
        const qlonglong n = v.toString().toLongLong(&ok);
        if (ok)
            map.insert(key, n);
        return ok;
    }
    // isDouble() holds for a JSON number without a fraction too, so 23.0 written as 23 comes back
    // as a double.
    if (kind == QLatin1String(doubleKind) && v.isDouble()) {
        map.insert(key, v.toDouble());
        return true;
    }
    if (kind == QLatin1String(textKind) && v.isString()) {
        map.insert(key, v.toString());
        return true;
    }
    return false;
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The members of the top-level object, split without trusting the document:
// strings and nesting are followed, so a "," or "}" inside them ends nothing.
// The last member of a document cut off before its closing brace is whatever
// is left.
std::vector<QByteArrayView> topLevelMembers(QByteArrayView bytes)
{
    // For example, {"a":{"int":"1"},"b":{"te gives "a":{"int":"1"} and the stump "b":{"te, while
    // {} gives one empty member. The views point into `bytes`, which must outlive them.
    std::vector<QByteArrayView> members;
    qsizetype pos = 0;
    while (pos < bytes.size() && isJsonSpace(bytes[pos]))
        ++pos;
    if (pos == bytes.size() || bytes[pos] != '{')
        return members;
    qsizetype start = ++pos;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (; pos < bytes.size(); ++pos) {
        const char c = bytes[pos];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            // Braces and brackets share one counter. A stray ] at depth 0 matches no branch and
            // stays in its member, which then fails to parse on its own.
            --depth;
        } else if (c == '}') {
            members.push_back(bytes.sliced(start, pos - start));
            return members;
        } else if (c == ',' && depth == 0) {
            members.push_back(bytes.sliced(start, pos - start));
            start = pos + 1;
        }
    }
    members.push_back(bytes.sliced(start));
    return members;
}

} // namespace

QSettings::Format JsonSettingsFormat::format()
{
    // registerFormat hands out a new format number at each call, so the result is kept in a
    // static.
    static const QSettings::Format registered
        = QSettings::registerFormat(QStringLiteral("json"), readDevice, writeDevice, Qt::CaseSensitive);
    return registered;
}

bool JsonSettingsFormat::parse(const QByteArray &bytes, QSettings::SettingsMap &map, int *skipped)
{
    if (skipped != nullptr)
        *skipped = 0;
    // Blank input is an empty store, not a damaged one; fromJson would report an error for it.
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!readEntry(it.key(), it.value(), map) && skipped != nullptr)
            ++*skipped;
    }
    return true;
}

QSettings::SettingsMap JsonSettingsFormat::salvage(QByteArrayView bytes, int *skipped)
{
    if (skipped != nullptr)
        *skipped = 0;
    QSettings::SettingsMap map;
    for (const QByteArrayView member : topLevelMembers(bytes)) {
        if (member.trimmed().isEmpty())
            continue;
        QByteArray wrapped;
        wrapped.reserve(member.size() + 2);
        wrapped.append('{').append(member).append('}');
        // A member that does not parse gives a null document, whose object is empty, so it fails
        // the size test below.
        const QJsonObject one = QJsonDocument::fromJson(wrapped).object();
        bool read = one.size() == 1;
        // As in a whole document, the last entry of a key decides, readable or not.
        if (read && !readEntry(one.begin().key(), one.begin().value(), map)) {
            // With "a" first readable and later of an unknown kind, the earlier value goes too and
            // one entry is counted as skipped.
            map.remove(one.begin().key());
            read = false;
        }
        if (!read && skipped != nullptr)
            ++*skipped;
    }
    return map;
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
