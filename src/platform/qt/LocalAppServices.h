#pragma once

#include "platform/AppServices.h"

#include <QString>

namespace corvella {

// Analytics and crash reporting kept on this machine: analytics events are
// appended as JSON lines to a file in the data dir, crash reporting is off.
class LocalAppServices final : public AppServices
{
public:
    explicit LocalAppServices(QString analyticsFile)
        : m_analyticsFile(std::move(analyticsFile))
    { }

    // $XDG_DATA_HOME/corvella/analytics.jsonl (~/.local/share when unset).
    [[nodiscard]] static QString defaultAnalyticsFile();

    void configure() override;
    void logEvent(const QString &name, const QVariantMap &parameters = {}) override;

private:
    QString m_analyticsFile;
    bool m_configured = false;
};

} // namespace corvella
