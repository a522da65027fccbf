#pragma once

#include "platform/AppServices.h"

#include <QStringList>

namespace corvella::testing {

// Records every call in one list so a test can check their order.
class FakeAppServices final : public AppServices
{
public:
    void configure() override { calls.append(QStringLiteral("configure")); }
    void logEvent(const QString &name, const QVariantMap &) override { events.append(name); }

    QStringList calls;
    QStringList events;
};

} // namespace corvella::testing
