#pragma once

#include <functional>

namespace corvella {

class AppServices;
class CurrentTheme;
class Device;
class MailComposer;
class MainQueue;
class Presenter;
class QuickActions;
class ReviewPrompt;
class SettingsStore;
class UrlOpener;
class UserNotifications;
class Window;

// Everything a screen may talk to. The app builds one set for the desktop;
// tests build one from fakes and a manual clock.
struct PlatformServices
{
    MainQueue &mainQueue;
    CurrentTheme &theme;
    SettingsStore &settings;
    Window &window;
    Presenter &presenter;
    UrlOpener &urlOpener;
    ReviewPrompt &reviewPrompt;
    QuickActions &quickActions;
    AppServices &appServices;
    UserNotifications &userNotifications;
    Device &device;
    MailComposer &mail;
    // The feedback mail of the menu's Help row; the calculator's "bugs" quick
    // action sends the same one. None: the app offers no feedback mail.
    std::function<void()> composeFeedbackMail = {};
};

} // namespace corvella
