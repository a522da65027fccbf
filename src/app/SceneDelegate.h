#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace corvella {

class HomeRoot;
class MainQueue;
class NotificationCenter;
class SettingsStore;
class Window;

// Owns the app's window once the platform hands it over: decides which
// screen comes first, starts the remote configuration and routes quick actions.
class SceneDelegate
{
public:
    struct Services
    {
        MainQueue &mainQueue;
        NotificationCenter &notifications;
        SettingsStore &settings;
        // Starts the launch-time fetch of the remote configuration; returns at once.
        std::function<void()> fetchRemoteConfig;
        const HomeRoot &homeRoot;
    };

    // What the platform hands over at connection.
    struct ConnectionOptions
    {
        std::optional<QString> shortcutType;
    };

    explicit SceneDelegate(Services services)
        : m_services(std::move(services))
    { }

    // Set by the platform before the scene connects; may be absent.
    Window *window = nullptr;

    // The launch decision; a scene that is not a window scene gets nothing.
    void willConnect(bool isWindowScene, const ConnectionOptions &options);
    // A quick action picked while the app runs; `completion` gets whether it is handled.
    void performActionForShortcutItem(const QString &type, const std::function<void(bool)> &completion);
    // True for "bugs" and "theme"; in every case "shortCutType" is posted 0.3 s later.
    bool handleShortcut(const QString &type);

private:
    Services m_services;
};

} // namespace corvella
