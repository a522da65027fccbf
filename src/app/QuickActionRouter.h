#pragma once

#include "platform/QuickActions.h"

#include <QObject>
#include <QString>

#include <vector>

namespace corvella {

class MainQueue;

// The app's quick actions: what the launcher offers, and where a chosen one
// goes. A chosen action reaches the calculator 0.3 s after the desktop hands
// it over, whatever it is; only "theme" and "bugs" count as handled.
class QuickActionRouter final : public QObject
{
    Q_OBJECT

public:
    static constexpr double deliveryDelaySeconds = 0.3;

    explicit QuickActionRouter(MainQueue &mainQueue, QObject *parent = nullptr);

    // The launcher's list, in the user's language and in the order offered.
    [[nodiscard]] static std::vector<QuickActionItem> items();

    // Sends `type` on its way; returns whether the app handles it.
    bool route(const QString &type);

Q_SIGNALS:
    void quickActionArrived(const QString &type);

private:
    MainQueue &m_mainQueue;
};

} // namespace corvella
