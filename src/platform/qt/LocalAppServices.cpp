/*
 * Appends each analytics event to a local file as one JSON object per line. Events pass only after
 * configure() has run; until then logEvent returns without touching the disk. The file is opened
 * and closed again for every event, so nothing is held between calls.
 */
#include "platform/qt/LocalAppServices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcServices, "corvella.services")

namespace corvella {

QString LocalAppServices::defaultAnalyticsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/corvella/analytics.jsonl");
}

void LocalAppServices::configure()
{
    m_configured = true;
    qCInfo(lcServices) << "app services configured: analytics to" << m_analyticsFile << ", crash reporting off";
}

void LocalAppServices::logEvent(const QString &name, const QVariantMap &parameters)
{
    if (!m_configured)
        return;
    // Opening a file for append creates the file but not its folder.
    QDir().mkpath(QFileInfo(m_analyticsFile).absolutePath());
    QFile file(m_analyticsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCWarning(lcServices) << "analytics event dropped: cannot write" << m_analyticsFile;
        return;
    }
    QJsonObject line { { QStringLiteral("event"), name },
        { QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) } };
    if (!parameters.isEmpty())
        line.insert(QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters));
    // Compact JSON contains no line breaks, so the added one is what separates two events.
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace corvella
