#pragma once

#include "app/onboarding/ConsentPort.h"

namespace corvella {

class ConsentService;

// Gives the onboarding the platform's consent service in the shape it asks for.
class ConsentAdapter final : public ConsentPort
{
public:
    explicit ConsentAdapter(ConsentService &service)
        : m_service(service)
    { }

    void requestConsentInfoUpdate(const RequestParameters &parameters, Completion completion) override;
    void loadAndPresentIfRequired(QObject *presenter, Completion completion) override;
    [[nodiscard]] bool canRequestAds() const override;
    void requestTrackingAuthorization() override;

private:
    ConsentService &m_service;
};

} // namespace corvella
