#pragma once

#include "app/remoteconfig/UpdatePromptHost.h"

namespace corvella {

struct PlatformServices;

// The update prompt on the app's own screens: alerts through the presenter
// on the top-most screen, addresses through the URL opener, and the main
// navigation structure through the services' setHomeRoot.
class PlatformUpdatePromptHost final : public UpdatePromptHost
{
public:
    explicit PlatformUpdatePromptHost(const PlatformServices &services)
        : m_services(services)
    { }

    void setHomeRoot() override;
    [[nodiscard]] bool isOnTheWayToCalculator() const override;
    bool presentOnTopMost(const Alert &alert) override;
    bool openUrl(const QUrl &url) override;

private:
    const PlatformServices &m_services;
};

} // namespace corvella
