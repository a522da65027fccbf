#pragma once

#include <functional>

namespace corvella {

// Whether the app may show notifications on this desktop.
class UserNotifications
{
public:
    // Arrives later, on the main thread.
    using AuthorizationAnswer = std::function<void(bool granted)>;

    virtual ~UserNotifications() = default;

    virtual void requestAuthorization(AuthorizationAnswer answer) = 0;
};

} // namespace corvella
