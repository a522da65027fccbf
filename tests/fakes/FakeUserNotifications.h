#pragma once

#include "platform/UserNotifications.h"

#include <vector>

namespace corvella::testing {

// Holds the permission answer until the test gives it.
class FakeUserNotifications final : public UserNotifications
{
public:
    void requestAuthorization(AuthorizationAnswer answer) override { pendingAnswers.push_back(std::move(answer)); }

    void answer(bool granted)
    {
        auto answers = std::move(pendingAnswers);
        pendingAnswers.clear();
        for (auto &a : answers)
            a(granted);
    }

    std::vector<AuthorizationAnswer> pendingAnswers;
};

} // namespace corvella::testing
