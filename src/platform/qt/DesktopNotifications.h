#pragma once

#include "platform/UserNotifications.h"

#include <QObject>
#include <QThread>

#include <optional>
#include <vector>

namespace corvella {

class MainQueue;

// Notifications through the desktop's notification service (D-Bus
// org.freedesktop.Notifications). Permission is the service being there; it is
// probed on a worker thread so that a missing or slow session bus never holds
// up start-up, and questions asked before the answer wait for it.
class DesktopNotifications final : public QObject, public UserNotifications
{
    Q_OBJECT

public:
    explicit DesktopNotifications(MainQueue &mainQueue, QObject *parent = nullptr);
    ~DesktopNotifications() override;

    void probe();

    void setDelegate(UserNotificationsDelegate *delegate) override { m_delegate = delegate; }
    void requestAuthorization(AuthorizationAnswer answer) override;
    void deliver(const UserNotification &notification) override;

    [[nodiscard]] std::optional<bool> serviceAvailable() const { return m_available; }

private:
    void probed(bool available);

    MainQueue &m_mainQueue;
    UserNotificationsDelegate *m_delegate = nullptr;
    std::optional<bool> m_available;
    bool m_probing = false;
    std::vector<AuthorizationAnswer> m_waiting;
    QThread *m_probeThread = nullptr;
};

} // namespace corvella
