#pragma once

#include "platform/UserNotifications.h"

#include <vector>

namespace corvella::testing {

// Holds the permission answer until the test gives it.
class FakeUserNotifications final : public UserNotifications
{
public:
    void setDelegate(UserNotificationsDelegate *newDelegate) override { delegate = newDelegate; }
    void requestAuthorization(AuthorizationAnswer answer) override { pendingAnswers.push_back(std::move(answer)); }
    void deliver(const UserNotification &notification) override
    {
        if (delegate)
            lastPresentation = delegate->willPresentNotification(notification.userInfo);
    }

    void answer(bool granted)
    {
        auto answers = std::move(pendingAnswers);
        pendingAnswers.clear();
        for (auto &a : answers)
            a(granted, std::nullopt);
    }

    UserNotificationsDelegate *delegate = nullptr;
    std::vector<AuthorizationAnswer> pendingAnswers;
    int lastPresentation = -1;
};

} // namespace corvella::testing
