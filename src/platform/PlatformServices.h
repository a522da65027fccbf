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
class ScreenCatalogue;
class ScreenController;
class SettingsStore;
class UrlOpener;
class UserNotifications;
class WindowList;

// Everything a screen may talk to. The app builds one set for the desktop;
// tests build one from fakes and a manual clock.
struct PlatformServices
{
    MainQueue &mainQueue;
    CurrentTheme &theme;
    SettingsStore &settings;
    WindowList &windows;
    ScreenCatalogue &catalogue;
    Presenter &presenter;
    UrlOpener &urlOpener;
    ReviewPrompt &reviewPrompt;
    QuickActions &quickActions;
    AppServices &appServices;
    UserNotifications &userNotifications;
    Device &device;
    MailComposer &mail;
    // Installs a fresh main navigation structure as the key window's root.
    std::function<void()> setHomeRoot;
    // The feedback mail of the menu's Help row, presented over `presenting`;
    // the home screen's "bugs" quick action sends the same one. None: the
    // app offers no feedback mail.
    std::function<void(ScreenController *presenting)> composeFeedbackMail = {};
};

} // namespace corvella
