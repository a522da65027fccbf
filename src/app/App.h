#pragma once

#include "app/AfterFirstFrame.h"
#include "app/AppShell.h"
#include "app/LaunchOptions.h"
#include "app/LaunchRemoteConfig.h"
#include "app/QuickActionChannel.h"
#include "app/QuickActionRouter.h"
#include "app/Translations.h"
#include "core/SettingsStore.h"
#include "platform/CurrentTheme.h"
#include "platform/PlatformServices.h"
#include "platform/Window.h"
#include "platform/qt/DesktopEntryQuickActions.h"
#include "platform/qt/DesktopNotifications.h"
#include "platform/qt/DesktopUrlOpener.h"
#include "platform/qt/DialogReviewPrompt.h"
#include "platform/qt/LocalAppServices.h"
#include "platform/qt/MailtoComposer.h"
#include "platform/qt/PosixDevice.h"
#include "platform/qt/QmlPresenter.h"
#include "platform/qt/QtMainQueue.h"

#include <QLocale>
#include <QObject>
#include <QQmlApplicationEngine>

#include <memory>
#include <optional>

class QQuickWindow;

namespace corvella {

class JsonSettingsBackend;
class ScreenshotTour;

// The running app: its services, its screens and its window, started in
// launch order by start(). Settings live in the user's config dir, except
// with --screenshots, which keeps them in memory.
class App final : public QObject
{
    Q_OBJECT

public:
    // `language`: the catalogue to speak, the desktop's unless a caller knows better.
    explicit App(LaunchOptions options, const QLocale &language = QLocale::system(), QObject *parent = nullptr);
    ~App() override;

    // Launches; false when the window's QML could not be created.
    bool start();
    // The exit status once the event loop ends (screenshots can fail).
    [[nodiscard]] int exitStatus() const;

    [[nodiscard]] const PlatformServices &services() const { return m_services; }
    [[nodiscard]] Window &window() { return m_window; }
    // What the window shows and what it is asked to show.
    [[nodiscard]] AppShell &shell() { return m_shell; }
    // Where quick actions arrive while the app runs.
    [[nodiscard]] QuickActionRouter &quickActionRouter() { return m_quickActionRouter; }
    [[nodiscard]] QQuickWindow *quickWindow() const;
    // The settings file in use (empty when kept in memory).
    [[nodiscard]] QString settingsFile() const;

Q_SIGNALS:
    // The first frame of the window has been drawn.
    void firstFrameSwapped();

private:
    void showFirstPage();
    bool loadWindow();
    void offerQuickActions();
    void answerLaterLaunches();
    void startDesktopServices();

    LaunchOptions m_options;
    QLocale m_language;
    std::optional<Translations> m_translations;
    std::shared_ptr<JsonSettingsBackend> m_fileBackend;
    SettingsStore m_settings;
    CurrentTheme m_theme { m_settings };
    QtMainQueue m_mainQueue;
    AfterFirstFrame m_afterFirstFrame { m_mainQueue };
    Window m_window;
    DesktopUrlOpener m_urlOpener;
    MailtoComposer m_mail { m_urlOpener };
    QmlPresenter m_presenter;
    DialogReviewPrompt m_reviewPrompt;
    DesktopEntryQuickActions m_quickActions;
    LocalAppServices m_appServices;
    DesktopNotifications m_userNotifications { m_mainQueue };
    PosixDevice m_device;
    PlatformServices m_services;
    QuickActionRouter m_quickActionRouter;
    QuickActionChannel m_channel;
    AppShell m_shell;
    LaunchRemoteConfig m_remoteConfig { m_services,
        { [this] { return m_shell.showsPage(); }, [this] { m_shell.showCalculator(); } }, m_afterFirstFrame };
    QQmlApplicationEngine m_engine;
    std::unique_ptr<ScreenshotTour> m_tour;
};

} // namespace corvella
