/*
 * Stands in for the consent service in tests: each call is recorded with its arguments and its
 * completion is kept, so a test moves the flow on by invoking that completion itself.
 */
#pragma once

#include "app/onboarding/ConsentPort.h"

#include <vector>

namespace corvella::testing {

// Holds each consent call's completion until the test answers it.
class FakeConsent final : public ConsentPort
{
public:
    void requestConsentInfoUpdate(const RequestParameters &parameters, Completion completion) override
    {
        requests.push_back(parameters);
        // There is one slot: a second request made before the first is answered replaces the held
        // completion, though both stay in the list.
        pendingUpdate = std::move(completion);
    }
    void loadAndPresentIfRequired(QObject *presenter, Completion completion) override
    {
        formPresenters.push_back(presenter);
        pendingForm = std::move(completion);
    }
    [[nodiscard]] bool canRequestAds() const override { return permitted; }
    void requestTrackingAuthorization() override { ++trackingRequests; }

    std::vector<RequestParameters> requests;
    std::vector<QObject *> formPresenters;
    Completion pendingUpdate;
    Completion pendingForm;
    bool permitted = true;
    int trackingRequests = 0;
};

} // namespace corvella::testing
