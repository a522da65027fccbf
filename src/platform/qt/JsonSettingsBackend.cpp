#include "platform/qt/JsonSettingsBackend.h"

#include "platform/qt/JsonSettingsFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

Q_LOGGING_CATEGORY(lcSettings, "corvella.settings")

namespace corvella {
namespace {

constexpr auto settingsFolder = "corvella";
constexpr auto settingsFile = "settings.json";
constexpr auto damagedSuffix = ".bak";
constexpr auto lockSuffix = ".lock";
// Long enough for another instance to finish a write; the lock is never held longer.
constexpr int lockWaitMilliseconds = 2000;

// Where the n-th damaged copy of `file` goes: "<file>.bak", "<file>.bak.1", ...
QString asideName(const QString &file, int n)
{
    QString name = file + QLatin1String(damagedSuffix);
    if (n > 0)
        name += QLatin1Char('.') + QString::number(n);
    return name;
}

// The number of damaged copies kept beside `file` so far.
int asideCount(const QString &file)
{
    int n = 0;
    while (QFileInfo::exists(asideName(file, n)) || QFileInfo(asideName(file, n)).isSymLink())
        ++n;
    return n;
}

bool sameBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes;
}

QVariant toVariant(const SettingValue &value)
{
    return std::visit(
        [](const auto &v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>)
                return QVariant(static_cast<qlonglong>(v));
            else if constexpr (std::is_same_v<T, std::string>)
                return QVariant(QString::fromStdString(v));
            else
                return QVariant(v); // bool, double
        },
        value);
}

std::optional<SettingValue> fromVariant(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return SettingValue(v.toBool());
    case QMetaType::LongLong:
    case QMetaType::Int:
        return SettingValue(static_cast<std::int64_t>(v.toLongLong()));
    case QMetaType::Double:
        return SettingValue(v.toDouble());
    case QMetaType::QString:
        return SettingValue(v.toString().toStdString());
    default:
        return std::nullopt;
    }
}

} // namespace

JsonSettingsBackend::JsonSettingsBackend(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    const QSettings::SettingsMap salvaged = keepDamagedFileAside();
    removeUnfinishedWrites();
    m_settings = std::make_unique<QSettings>(filePath, JsonSettingsFormat::format());
    // QSettings writes at the next turn of the event loop after every change;
    // we hold that back and write once a burst of changes has settled.
    m_settings->installEventFilter(this);
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(coalesceMilliseconds);
    connect(&m_flushTimer, &QTimer::timeout, this, &JsonSettingsBackend::flush);
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &JsonSettingsBackend::flush);
    // What could still be read from a damaged file goes into a whole one at once.
    if (!salvaged.isEmpty()) {
        for (auto it = salvaged.begin(); it != salvaged.end(); ++it)
            m_settings->setValue(it.key(), it.value());
        flush();
    }
}

JsonSettingsBackend::~JsonSettingsBackend()
{
    flush();
}

QString JsonSettingsBackend::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QLatin1String(settingsFolder) + QLatin1Char('/') + QLatin1String(settingsFile);
}

QSettings::SettingsMap JsonSettingsBackend::keepDamagedFileAside()
{
    const QFileInfo info(m_filePath);
    if (!info.exists())
        return {};
    QByteArray bytes;
    bool tooLarge = false;
    // A directory or a pipe in the file's place is never opened: a pipe would block the start.
    if (info.isFile()) {
        QFile file(m_filePath);
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.read(maxFileBytes + 1);
            tooLarge = bytes.size() > maxFileBytes;
            if (tooLarge)
                bytes.truncate(maxFileBytes);
        }
    }
    QSettings::SettingsMap readable;
    int skipped = 0;
    if (info.isFile() && !tooLarge && JsonSettingsFormat::parse(bytes, readable, &skipped)) {
        // The next write drops what we could not read: keep a copy of it first,
        // unless the newest copy already holds exactly these bytes.
        const int kept = asideCount(m_filePath);
        if (skipped > 0 && (kept == 0 || !sameBytes(asideName(m_filePath, kept - 1), bytes))) {
            const QString aside = asideName(m_filePath, kept);
            QFile::copy(m_filePath, aside);
            qCWarning(lcSettings) << skipped << "settings entries could not be read; the file is copied to" << aside;
        }
        return {};
    }

    readable = JsonSettingsFormat::salvage(bytes, &skipped);
    const QString aside = asideName(m_filePath, asideCount(m_filePath));
    // Moved, or at least copied, before anything is written in its place.
    if (!QDir().rename(m_filePath, aside) && !(info.isFile() && QFile::copy(m_filePath, aside))) {
        qCWarning(lcSettings) << "settings file could not be read nor kept aside:" << m_filePath;
        return readable;
    }
    m_recovered = true;
    qCWarning(lcSettings).nospace() << "settings file could not be read" << (tooLarge ? " (too large)" : "")
                                    << "; kept aside as " << aside << ", " << readable.size() << " entries recovered, "
                                    << skipped << " lost";
    return readable;
}

void JsonSettingsBackend::removeUnfinishedWrites() const
{
    // QSettings holds "<file>.lock" while it writes the file's new copy under
    // "<file>.XXXXXX" and renames it into place. Holding that lock, any such
    // copy belongs to a writer that died before the rename.
    QLockFile lock(m_filePath + QLatin1String(lockSuffix));
    if (!lock.tryLock(lockWaitMilliseconds))
        return;
    const QFileInfo info(m_filePath);
    const QDir dir = info.absoluteDir();
    const QRegularExpression unfinished(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    const QStringList names = dir.entryList({ info.fileName() + QStringLiteral(".*") }, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (unfinished.match(name).hasMatch() && QFile::remove(dir.filePath(name)))
            qCInfo(lcSettings) << "removed an unfinished write:" << name;
    }
}

std::optional<SettingValue> JsonSettingsBackend::value(const std::string &key) const
{
    const std::lock_guard lock(m_mutex);
    const QVariant v = m_settings->value(QString::fromStdString(key));
    return v.isValid() ? fromVariant(v) : std::nullopt;
}

void JsonSettingsBackend::setValue(const std::string &key, const SettingValue &value)
{
    {
        const std::lock_guard lock(m_mutex);
        m_settings->setValue(QString::fromStdString(key), toVariant(value));
    }
    // The store may be written from another thread; the timer belongs to this object's.
    QMetaObject::invokeMethod(this, [this] {
        if (!m_flushTimer.isActive())
            m_flushTimer.start();
    });
}

std::vector<std::string> JsonSettingsBackend::keys() const
{
    std::vector<std::string> result;
    const std::lock_guard lock(m_mutex);
    for (const QString &key : m_settings->allKeys())
        result.push_back(key.toStdString());
    return result;
}

void JsonSettingsBackend::flush()
{
    m_flushTimer.stop();
    const std::lock_guard lock(m_mutex);
    if (!m_settings)
        return;
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qCWarning(lcSettings) << "settings could not be written to" << m_filePath;
}

bool JsonSettingsBackend::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_settings.get() && event->type() == QEvent::UpdateRequest)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace corvella
