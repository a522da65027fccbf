/*
 * Forwards each consent request to the platform's service, unpacking or converting arguments on
 * the way and keeping no state of its own.
 */
#include "app/ConsentAdapter.h"

#include "platform/ConsentService.h"
#include "platform/ScreenController.h"

namespace corvella {

void ConsentAdapter::requestConsentInfoUpdate(const RequestParameters &parameters, Completion completion)
{
    m_service.requestConsentInfoUpdate(parameters.debugGeography, std::move(completion));
}

void ConsentAdapter::loadAndPresentIfRequired(QObject *presenter, Completion completion)
{
    // A presenter that is no ScreenController, or is null, reaches the service as null.
    m_service.loadAndPresentIfRequired(qobject_cast<ScreenController *>(presenter), std::move(completion));
}

bool ConsentAdapter::canRequestAds() const
{
    return m_service.canRequestAds();
}

void ConsentAdapter::requestTrackingAuthorization()
{
    m_service.requestTrackingAuthorization();
}

} // namespace corvella
