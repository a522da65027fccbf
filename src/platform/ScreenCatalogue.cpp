/*
 * Maps identifiers to factories and runs the matching one on each request, so nothing is cached
 * and the caller receives a new controller.
 */
#include "platform/ScreenCatalogue.h"

#include "platform/ScreenController.h"

namespace corvella {

void ScreenCatalogue::registerScreen(const QString &identifier, Factory factory)
{
    m_factories[identifier] = std::move(factory);
}

bool ScreenCatalogue::contains(const QString &identifier) const
{
    return m_factories.contains(identifier);
}

QStringList ScreenCatalogue::identifiers() const
{
    QStringList result;
    // The map is ordered, so identifiers come out sorted, not in registration order.
    for (const auto &entry : m_factories)
        result.append(entry.first);
    return result;
}

ScreenController *ScreenCatalogue::instantiate(const QString &identifier, const PlatformServices &services) const
{
    const auto it = m_factories.find(identifier);
    // An empty factory also yields null; calling it would throw.
    return it == m_factories.end() || !it->second ? nullptr : it->second(services);
}

} // namespace corvella
