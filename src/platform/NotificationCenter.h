#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace corvella {

// In-process notifications by name, delivered synchronously on the posting
// thread (always the main thread here), with an optional user-info map.
// An observer is identified by an address of its choosing; registering a
// name again first removes the earlier registration for that name.
class NotificationCenter
{
public:
    using Handler = std::function<void(const QVariantMap &userInfo)>;

    void addObserver(const void *observer, const QString &name, Handler handler);
    void removeObserver(const void *observer, const QString &name);
    void removeObserver(const void *observer);
    void post(const QString &name, const QVariantMap &userInfo = {});

    [[nodiscard]] int observerCount(const QString &name) const;

private:
    struct Registration
    {
        const void *observer = nullptr;
        Handler handler;
        quint64 serial = 0;
    };

    QHash<QString, std::vector<Registration>> m_registrations;
    quint64 m_nextSerial = 1;
};

// The app's notifications.
namespace notifications {
inline constexpr auto changeBG = "changeBG";
} // namespace notifications

} // namespace corvella
