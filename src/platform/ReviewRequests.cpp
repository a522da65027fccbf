/*
 * Chains delayed steps on the main queue: count a load, perhaps ask, then prompt. The lambdas hold
 * a reference, so the services must outlive the queued work.
 */
#include "platform/ReviewRequests.h"

#include "platform/MainQueue.h"
#include "platform/PlatformServices.h"
#include "platform/ReviewPrompt.h"
#include "platform/Window.h"
#include "support/ReviewCounter.h"
#include "support/SupportConstants.h"

namespace corvella {

void askForReview(const PlatformServices &services)
{
    services.mainQueue.asyncAfter(MainQueue::Seconds { support::askForReviewDelaySeconds }, [&services] {
        // Checked when the delay ends, not when asked; without a front window the request is
        // dropped, not retried.
        if (!services.window.isInFront())
            return;
        services.mainQueue.async([&services] { services.reviewPrompt.requestReview(); });
    });
}

void scheduleReviewPrompt(const PlatformServices &services)
{
    services.mainQueue.asyncAfter(MainQueue::Seconds { support::reviewCountDelaySeconds }, [&services] {
        if (countReviewPromptLoad(services.settings) == ReviewCounterStep::AskForReview)
            askForReview(services);
    });
}

} // namespace corvella
