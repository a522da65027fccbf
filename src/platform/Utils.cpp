/*
 * Gives screens short helpers over the shared services: alerts, finding the top screen, delayed
 * work and the review prompt. The review path runs through two delays, first counting a load and
 * then, at the threshold, checking for a front window before asking.
 */
#include "platform/Utils.h"

#include "core/SettingsStore.h"
#include "platform/MainQueue.h"
#include "platform/NavigationController.h"
#include "platform/PlatformServices.h"
#include "platform/Presenter.h"
#include "platform/ReviewPrompt.h"
#include "platform/ScreenController.h"
#include "platform/Window.h"
#include "platform/WindowList.h"
#include "support/HexColor.h"
#include "support/ReviewCounter.h"
#include "support/SupportConstants.h"

namespace corvella {

Rgba Utils::colorFromHex(std::string_view text)
{
    // The qualified name is needed: a bare colorFromHex would find this member first and call
    // itself without end.
    return corvella::colorFromHex(text);
}

void Utils::showAlert(ScreenController *screen, const QString &title, const QString &message) const
{
    m_services.presenter.presentAlert(screen, Alert { title, message, { { QString::fromLatin1(okTitle), {}, {} } } });
}

ScreenController *Utils::topMostViewController() const
{
    const Window *key = m_services.windows.keyWindow();
    ScreenController *current = key ? key->rootViewController() : nullptr;
    if (!current)
        return nullptr;
    // Follows the chain to the last presented screen, so a navigation stack is looked into only if
    // it ends that chain.
    while (current->presentedController())
        current = current->presentedController();
    // A stack with no visible screen is itself returned.
    if (auto *nav = qobject_cast<NavigationController *>(current); nav && nav->visibleViewController())
        current = nav->visibleViewController();
    return current;
}

void Utils::runAfterDelay(std::function<void()> action, double seconds) const
{
    m_services.mainQueue.asyncAfter(MainQueue::Seconds { seconds }, std::move(action));
}

void Utils::askForReview() const
{
    // Captures the services, not this helper: it is gone by the time the delay ends.
    const PlatformServices &services = m_services;
    // The reference leads to the services object itself, which must therefore outlive the delay.
    runAfterDelay(
        [&services] {
            // Tested when the delay ends, not when it starts; with no window in front the request
            // is dropped, not retried.
            if (!services.windows.foregroundActiveWindow())
                return;
            services.mainQueue.async([&services] { services.reviewPrompt.requestReview(); });
        },
        support::askForReviewDelaySeconds);
}

void Utils::scheduleReviewPrompt() const
{
    const PlatformServices &services = m_services;
    runAfterDelay(
        [&services] {
            // The second delay starts only now, so the prompt comes about 2.3 s after the load was
            // scheduled.
            if (countReviewPromptLoad(services.settings) == ReviewCounterStep::AskForReview)
                Utils(services).askForReview();
        },
        support::reviewCountDelaySeconds);
}

void Utils::setHomeRoot() const
{
    if (m_services.setHomeRoot)
        m_services.setHomeRoot();
}

} // namespace corvella
