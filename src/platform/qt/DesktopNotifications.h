#pragma once

#include "platform/UserNotifications.h"

#include <QObject>
#include <QThread>

#include <optional>
#include <vector>

namespace corvella {

class MainQueue;

// Permission to notify on this desktop: a notification service (D-Bus
// org.freedesktop.Notifications) being there. It is probed on a worker thread
// so that a missing or slow session bus never holds up start-up, and
// questions asked before the answer wait for it.
class DesktopNotifications final : public QObject, public UserNotifications
{
    Q_OBJECT

public:
    explicit DesktopNotifications(MainQueue &mainQueue, QObject *parent = nullptr);
    ~DesktopNotifications() override;

    void probe();

    void requestAuthorization(AuthorizationAnswer answer) override;

    [[nodiscard]] std::optional<bool> serviceAvailable() const { return m_available; }

private:
    void probed(bool available);

    MainQueue &m_mainQueue;
    std::optional<bool> m_available;
    bool m_probing = false;
    std::vector<AuthorizationAnswer> m_waiting;
    QThread *m_probeThread = nullptr;
};

} // namespace corvella
