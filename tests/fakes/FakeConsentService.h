#pragma once

#include "platform/ConsentService.h"

namespace corvella::testing {

// Answers at once, successfully, like a place where consent is not required.
class FakeConsentService final : public ConsentService
{
public:
    void requestConsentInfoUpdate(int, Completion completion) override { completion(std::nullopt); }
    void loadAndPresentIfRequired(ScreenController *, Completion completion) override { completion(std::nullopt); }
    [[nodiscard]] bool canRequestAds() const override { return true; }
    void requestTrackingAuthorization() override { ++trackingRequests; }

    int trackingRequests = 0;
};

} // namespace corvella::testing
