#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace corvella {

class HomeRoot;
class MainQueue;
class SettingsStore;
class Window;

// Owns the app's window once the platform hands it over: decides which
// screen comes first, starts the remote configuration and routes quick actions.
class SceneDelegate final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        MainQueue &mainQueue;
        SettingsStore &settings;
        // Starts the launch-time fetch of the remote configuration; returns at once.
        std::function<void()> fetchRemoteConfig;
        const HomeRoot &homeRoot;
        bool pad = false;
    };

    // What the platform hands over at connection.
    struct ConnectionOptions
    {
        std::optional<QString> shortcutType;
    };

    explicit SceneDelegate(Services services, QObject *parent = nullptr)
        : QObject(parent)
        , m_services(std::move(services))
    { }

    // Set by the platform before the scene connects; may be absent.
    Window *window = nullptr;

    // The launch decision; a scene that is not a window scene gets nothing.
    void willConnect(bool isWindowScene, const ConnectionOptions &options);
    // A quick action picked while the app runs; `completion` gets whether it is handled.
    void performActionForShortcutItem(const QString &type, const std::function<void(bool)> &completion);
    // True for "bugs" and "theme"; in every case quickActionDue follows 0.3 s later.
    bool handleShortcut(const QString &type);

Q_SIGNALS:
    // A quick action, 0.3 s after it arrived, for the home screen to act on.
    void quickActionDue(const QString &type);

private:
    Services m_services;
};

} // namespace corvella
