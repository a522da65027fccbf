#include "platform/qt/JsonSettingsBackend.h"

#include "platform/qt/JsonSettingsFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

Q_LOGGING_CATEGORY(lcSettings, "corvella.settings")

namespace corvella {
namespace {

constexpr auto settingsFolder = "corvella";
constexpr auto settingsFile = "settings.json";
constexpr auto damagedSuffix = ".bak";

QVariant toVariant(const SettingValue &value)
{
    return std::visit(
        [](const auto &v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return QVariant(v);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return QVariant(static_cast<qlonglong>(v));
            else if constexpr (std::is_same_v<T, double>)
                return QVariant(v);
            else
                return QVariant(QString::fromStdString(v));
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
    keepDamagedFileAside();
    m_settings = std::make_unique<QSettings>(filePath, JsonSettingsFormat::format());
    // QSettings writes at the next turn of the event loop after every change;
    // we hold that back and write once a burst of changes has settled.
    m_settings->installEventFilter(this);
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(coalesceMilliseconds);
    connect(&m_flushTimer, &QTimer::timeout, this, &JsonSettingsBackend::flush);
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &JsonSettingsBackend::flush);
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

void JsonSettingsBackend::keepDamagedFileAside()
{
    QFile file(m_filePath);
    if (!file.exists())
        return;
    QSettings::SettingsMap readable;
    int skipped = 0;
    const bool opened = file.open(QIODevice::ReadOnly);
    const bool parsed = opened && JsonSettingsFormat::parse(file.readAll(), readable, &skipped);
    file.close();
    const QString aside = m_filePath + QLatin1String(damagedSuffix);
    if (parsed) {
        // The next write drops what we could not read: keep a copy of it first.
        if (skipped > 0) {
            QFile::remove(aside);
            QFile::copy(m_filePath, aside);
            qCWarning(lcSettings) << skipped << "settings entries could not be read; the file is copied to" << aside;
        }
        return;
    }
    QFile::remove(aside);
    if (!QFile::rename(m_filePath, aside))
        QFile::remove(m_filePath);
    m_recovered = true;
    qCWarning(lcSettings) << "settings file could not be read; kept aside as" << aside;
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
