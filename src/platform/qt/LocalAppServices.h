#pragma once

#include "platform/AppServices.h"

#include <QString>

namespace corvella {

// Push, analytics and crash reporting kept on this machine: no push token
// arrives (there is no push service), analytics events are appended as JSON
// lines to a file in the data dir, crash reporting is off.
class LocalAppServices final : public AppServices
{
public:
    explicit LocalAppServices(QString analyticsFile)
        : m_analyticsFile(std::move(analyticsFile))
    { }

    // $XDG_DATA_HOME/corvella/analytics.jsonl (~/.local/share when unset).
    [[nodiscard]] static QString defaultAnalyticsFile();

    void configure() override;
    void setRegistrationTokenHandler(TokenHandler handler) override { m_tokenHandler = std::move(handler); }
    void setPushToken(const QByteArray &deviceToken) override;
    void registerForRemoteNotifications() override;
    void logEvent(const QString &name, const QVariantMap &parameters = {}) override;
    void setBadgeNumber(int number) override { m_badge = number; }

    [[nodiscard]] int badgeNumber() const { return m_badge; }

private:
    QString m_analyticsFile;
    TokenHandler m_tokenHandler;
    QByteArray m_pushToken;
    bool m_configured = false;
    int m_badge = 0;
};

} // namespace corvella
