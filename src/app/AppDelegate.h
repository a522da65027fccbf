#pragma once

#include "platform/QuickActions.h"

#include <QString>

#include <vector>

namespace corvella {

class AppServices;
class SettingsStore;

// The process-level delegate: starts the app services, seeds the settings
// and installs the quick actions once the calculator has been shown. It shows
// no screen of its own.
class AppDelegate final
{
public:
    struct Services
    {
        AppServices &appServices;
        QuickActions &quickActions;
        SettingsStore &settings;
    };

    explicit AppDelegate(Services services)
        : m_services(services)
    { }

    // The launch sequence; runs once, before the window's scene connects.
    bool didFinishLaunching();
    [[nodiscard]] static QString configurationForConnectingScene();
    void installQuickActions();

    [[nodiscard]] static std::vector<QuickActionItem> quickActionItems();

private:
    Services m_services;
};

} // namespace corvella
