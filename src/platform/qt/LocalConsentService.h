#pragma once

#include "platform/ConsentService.h"

namespace corvella {

// On the desktop no consent form is required and nothing is tracked: every
// request succeeds at once.
class LocalConsentService final : public ConsentService
{
public:
    void requestConsentInfoUpdate(int /*debugGeography*/, Completion completion) override { completion(std::nullopt); }
    void loadAndPresentIfRequired(ScreenController * /*over*/, Completion completion) override
    {
        completion(std::nullopt);
    }
    [[nodiscard]] bool canRequestAds() const override { return true; }
    void requestTrackingAuthorization() override { }
};

} // namespace corvella
