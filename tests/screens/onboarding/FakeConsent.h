/*
 * Stands in for the consent service by recording each request and keeping its completion, so a
 * test decides when, and whether, the answer arrives.
 */
#pragma once

#include "platform/ConsentService.h"

#include <vector>

namespace corvella::testing {

// Holds each consent call's completion until the test answers it.
class FakeConsent final : public ConsentService
{
public:
    void requestConsentInfoUpdate(int debugGeography, Completion completion) override
    {
        requestedGeographies.push_back(debugGeography);
        // Only the newest completion is kept: a second request replaces an unanswered one, while
        // the list still shows both.
        pendingUpdate = std::move(completion);
    }
    void loadAndPresentIfRequired(ScreenController *over, Completion completion) override
    {
        formPresenters.push_back(over);
        pendingForm = std::move(completion);
    }
    [[nodiscard]] bool canRequestAds() const override { return permitted; }
    void requestTrackingAuthorization() override { ++trackingRequests; }

    std::vector<int> requestedGeographies;
    std::vector<ScreenController *> formPresenters;
    Completion pendingUpdate;
    Completion pendingForm;
    bool permitted = true;
    int trackingRequests = 0;
};

} // namespace corvella::testing
