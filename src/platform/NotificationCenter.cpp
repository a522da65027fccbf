/*
 * Keeps handlers in a list per name and calls them in registration order within post. Each
 * registration carries a serial number of its own, which lets a running delivery tell whether that
 * very registration still stands. Names left without observers are dropped from the hash.
 */
#include "platform/NotificationCenter.h"

#include <algorithm>

namespace corvella {

void NotificationCenter::addObserver(const void *observer, const QString &name, Handler handler)
{
    removeObserver(observer, name);
    m_registrations[name].push_back({ observer, std::move(handler), m_nextSerial++ });
}

void NotificationCenter::removeObserver(const void *observer, const QString &name)
{
    auto it = m_registrations.find(name);
    if (it == m_registrations.end())
        return;
    std::erase_if(*it, [observer](const Registration &r) { return r.observer == observer; });
    if (it->empty())
        m_registrations.erase(it);
}

void NotificationCenter::removeObserver(const void *observer)
{
    // Iterates over a copy of the keys, because the call may erase the entry being visited.
    for (const auto &name : m_registrations.keys())
        removeObserver(observer, name);
}

void NotificationCenter::post(const QString &name, const QVariantMap &userInfo)
{
    // Handlers may register or remove observers while we deliver: deliver to a
    // snapshot, skipping any registration that is gone by its turn.
    const auto it = m_registrations.constFind(name);
    if (it == m_registrations.cend())
        return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy on purpose
    const std::vector<Registration> snapshot = *it;
    for (const auto &registration : snapshot) {
        // Looked up afresh on each turn: the handler before may have changed or erased the list.
        const auto current = m_registrations.constFind(name);
        if (current == m_registrations.cend())
            return;
        // Compares serials, not observers: if serial 2 is replaced by serial 5 during delivery,
        // the old handler is skipped and the new one waits for the next post.
        const bool stillRegistered = std::any_of(
            current->begin(), current->end(), [&](const Registration &r) { return r.serial == registration.serial; });
        if (stillRegistered)
            registration.handler(userInfo);
    }
}

int NotificationCenter::observerCount(const QString &name) const
{
    const auto it = m_registrations.constFind(name);
    return it == m_registrations.cend() ? 0 : static_cast<int>(it->size());
}

} // namespace corvella
