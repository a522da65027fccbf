#pragma once

#include <QString>
#include <QVariantMap>

namespace corvella {

// The analytics and crash-reporting services. On the desktop they are local:
// analytics events are appended to a file, crash reporting is off.
class AppServices
{
public:
    virtual ~AppServices() = default;

    // Must come before any other call.
    virtual void configure() = 0;
    virtual void logEvent(const QString &name, const QVariantMap &parameters = {}) = 0;
};

} // namespace corvella
