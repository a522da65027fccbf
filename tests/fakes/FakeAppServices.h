#pragma once

#include "platform/AppServices.h"

#include <QStringList>

namespace corvella::testing {

// Records every call in one list so a test can check their order.
class FakeAppServices final : public AppServices
{
public:
    void configure() override { calls.append(QStringLiteral("configure")); }
    void setRegistrationTokenHandler(TokenHandler handler) override
    {
        calls.append(QStringLiteral("tokenHandler"));
        tokenHandler = std::move(handler);
    }
    void setPushToken(const QByteArray &token) override { pushToken = token; }
    void registerForRemoteNotifications() override { calls.append(QStringLiteral("registerRemote")); }
    void logEvent(const QString &name, const QVariantMap &) override { events.append(name); }
    void setBadgeNumber(int number) override
    {
        calls.append(QStringLiteral("badge"));
        badge = number;
    }

    QStringList calls;
    QStringList events;
    TokenHandler tokenHandler;
    QByteArray pushToken;
    int badge = -1;
};

} // namespace corvella::testing
