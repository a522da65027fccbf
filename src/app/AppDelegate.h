#pragma once

#include "platform/QuickActions.h"
#include "platform/UserNotifications.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace corvella {

class AppServices;
class SettingsStore;

// The process-level delegate: starts the app services, seeds the settings,
// installs the quick actions once the calculator has been shown, and takes
// the notification and push-token callbacks. It shows no screen of its own.
class AppDelegate final : public UserNotificationsDelegate
{
public:
    struct Services
    {
        AppServices &appServices;
        UserNotifications &userNotifications;
        QuickActions &quickActions;
        SettingsStore &settings;
    };

    explicit AppDelegate(Services services)
        : m_services(services)
    { }

    // The launch sequence; runs once, before the window's scene connects.
    bool didFinishLaunching();
    [[nodiscard]] static QString configurationForConnectingScene();
    void didRegisterForRemoteNotifications(const QByteArray &deviceToken);
    void didReceiveRegistrationToken(const std::optional<QString> &token);
    void installQuickActions();

    [[nodiscard]] int willPresentNotification(const QVariantMap &userInfo) override;
    void didReceiveNotificationResponse(const QVariantMap &userInfo) override;

    [[nodiscard]] static std::vector<QuickActionItem> quickActionItems();

private:
    Services m_services;
};

} // namespace corvella
