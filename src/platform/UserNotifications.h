#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvella {

// Receives what the user-notification service reports.
class UserNotificationsDelegate
{
public:
    // Presentation options as bits: badge 1, sound 2, alert 4.
    enum PresentationOption : int { Badge = 1, Sound = 2, Alert = 4 };

    virtual ~UserNotificationsDelegate() = default;

    // A notification arrived while the app is in front; returns how to show it.
    [[nodiscard]] virtual int willPresentNotification(const QVariantMap &userInfo) = 0;
    // The user answered a delivered notification.
    virtual void didReceiveNotificationResponse(const QVariantMap &userInfo) = 0;
};

// A notification as the service delivers it.
struct UserNotification
{
    QString title;
    QString body;
    QVariantMap userInfo;
};

// Permission to notify and the display of notifications.
class UserNotifications
{
public:
    // Arrives later, on the main thread.
    using AuthorizationAnswer = std::function<void(bool granted, const std::optional<QString> &error)>;

    virtual ~UserNotifications() = default;

    virtual void setDelegate(UserNotificationsDelegate *delegate) = 0;
    virtual void requestAuthorization(AuthorizationAnswer answer) = 0;
    // Delivers a notification; while the app is in front the delegate decides
    // how it is shown.
    virtual void deliver(const UserNotification &notification) = 0;
};

} // namespace corvella
