#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvella {

// The push-messaging, analytics and crash-reporting services. On the
// desktop they are local: no remote push token arrives, analytics events are
// appended to a file, crash reporting is off.
class AppServices
{
public:
    // A registration token, or nothing when the service reported none.
    using TokenHandler = std::function<void(const std::optional<QString> &token)>;

    virtual ~AppServices() = default;

    // Must come before any other call.
    virtual void configure() = 0;
    virtual void setRegistrationTokenHandler(TokenHandler handler) = 0;
    // The platform's push token as the system delivered it.
    virtual void setPushToken(const QByteArray &deviceToken) = 0;
    virtual void registerForRemoteNotifications() = 0;
    virtual void logEvent(const QString &name, const QVariantMap &parameters = {}) = 0;
    virtual void setBadgeNumber(int number) = 0;
};

} // namespace corvella
