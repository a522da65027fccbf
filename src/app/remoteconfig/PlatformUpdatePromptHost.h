#pragma once

#include "app/remoteconfig/UpdatePromptHost.h"

#include <functional>

namespace corvella {

struct PlatformServices;

// The update prompt on the app's own screens: alerts through the presenter,
// addresses through the URL opener, and the pages through the window's
// navigation.
class PlatformUpdatePromptHost final : public UpdatePromptHost
{
public:
    // What the host needs of the window's navigation.
    struct Pages
    {
        // The window shows the onboarding or the calculator, or is on its way there.
        std::function<bool()> shown;
        std::function<void()> showCalculator;
    };

    PlatformUpdatePromptHost(const PlatformServices &services, Pages pages)
        : m_services(services)
        , m_pages(std::move(pages))
    { }

    void showCalculator() override;
    [[nodiscard]] bool isOnTheWayToCalculator() const override;
    bool presentOnTopMost(const Alert &alert) override;
    bool openUrl(const QUrl &url) override;

private:
    const PlatformServices &m_services;
    Pages m_pages;
};

} // namespace corvella
