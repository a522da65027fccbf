#pragma once

#include "app/AfterFirstFrame.h"
#include "app/AppDelegate.h"
#include "app/HomeRoot.h"
#include "app/LaunchOptions.h"
#include "app/LaunchRemoteConfig.h"
#include "app/QuickActionChannel.h"
#include "app/SceneDelegate.h"
#include "core/SettingsStore.h"
#include "platform/CurrentTheme.h"
#include "platform/PlatformServices.h"
#include "platform/ScreenCatalogue.h"
#include "platform/Window.h"
#include "platform/WindowList.h"
#include "platform/qt/DesktopEntryQuickActions.h"
#include "platform/qt/DesktopNotifications.h"
#include "platform/qt/DesktopUrlOpener.h"
#include "platform/qt/DialogReviewPrompt.h"
#include "platform/qt/LocalAppServices.h"
#include "platform/qt/MailtoComposer.h"
#include "platform/qt/PosixDevice.h"
#include "platform/qt/QmlPresenter.h"
#include "platform/qt/QtMainQueue.h"

#include <QImage>
#include <QObject>
#include <QQmlApplicationEngine>

#include <functional>
#include <memory>
#include <vector>

class QQuickWindow;

namespace corvella {

class AppShell;
class JsonSettingsBackend;

// The running desktop app: the platform services, the delegates, the window
// model and its QML, wired in launch order. Settings live in the user's
// config dir, except with --screenshots, which keeps them in memory.
class DesktopApp final : public QObject
{
    Q_OBJECT

public:
    explicit DesktopApp(LaunchOptions options, QObject *parent = nullptr);
    ~DesktopApp() override;

    // Launches; false when the window's QML could not be created.
    bool start();
    // The exit status once the event loop ends (screenshots can fail).
    [[nodiscard]] int exitStatus() const { return m_exitStatus; }

    [[nodiscard]] const PlatformServices &services() const { return m_services; }
    [[nodiscard]] Window &window() { return m_window; }
    // Where quick actions arrive while the app runs.
    [[nodiscard]] SceneDelegate &sceneDelegate() { return m_sceneDelegate; }
    [[nodiscard]] QQuickWindow *quickWindow() const;
    // The settings file in use (empty when kept in memory).
    [[nodiscard]] QString settingsFile() const;

Q_SIGNALS:
    // The first frame of the window has been drawn.
    void firstFrameSwapped();

private:
    void takeScreenshot();
    void takeScreenshots();
    // Runs step `index` of the screenshot tour, then the next one once the screen has settled.
    void runScreenshotStep(std::size_t index);
    // Calls `next` once the window's picture holds still between two looks.
    void whenStill(std::function<void()> next, const QImage &previous = {}, int tries = 0);
    bool save(const QString &file);

    LaunchOptions m_options;
    std::shared_ptr<JsonSettingsBackend> m_fileBackend;
    SettingsStore m_settings;
    CurrentTheme m_theme { m_settings };
    QtMainQueue m_mainQueue;
    AfterFirstFrame m_afterFirstFrame { m_mainQueue };
    WindowList m_windows;
    ScreenCatalogue m_catalogue;
    DesktopUrlOpener m_urlOpener;
    MailtoComposer m_mail { m_urlOpener };
    QmlPresenter m_presenter;
    DialogReviewPrompt m_reviewPrompt;
    DesktopEntryQuickActions m_quickActions;
    LocalAppServices m_appServices;
    DesktopNotifications m_userNotifications { m_mainQueue };
    PosixDevice m_device;
    PlatformServices m_services;
    HomeRoot m_homeRoot { m_services, &m_afterFirstFrame };
    LaunchRemoteConfig m_remoteConfig { m_services, m_afterFirstFrame };
    AppDelegate m_appDelegate;
    SceneDelegate m_sceneDelegate;
    QuickActionChannel m_channel;
    Window m_window { m_mainQueue };
    std::unique_ptr<AppShell> m_shell;
    QQmlApplicationEngine m_engine;
    std::vector<std::function<void()>> m_screenshotSteps;
    int m_exitStatus = 0;
};

} // namespace corvella
