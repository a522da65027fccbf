#pragma once

#include <QtGlobal>

namespace corvella::app {

// The scene configuration the app answers with.
inline constexpr auto sceneConfigurationName = "Default Configuration";

// The quick actions' texts (translated in the "QuickActions" context), in
// the order they are offered. Desktop actions
// show no subtitle; they are kept for platforms that do.
inline constexpr auto themeTitle = QT_TRANSLATE_NOOP("QuickActions", "Change Theme");
inline constexpr auto bugsTitle = QT_TRANSLATE_NOOP("QuickActions", "\u26A0\uFE0F Bugs or any issues?");
inline constexpr auto bugsSubtitle = QT_TRANSLATE_NOOP("QuickActions", "Let us know here!");
inline constexpr auto removeTitle = QT_TRANSLATE_NOOP("QuickActions", "😧 Don't remove our app!");
inline constexpr auto removeSubtitle = QT_TRANSLATE_NOOP("QuickActions", "Give us second chance!");

// Quick actions are handed to the home screen this long after they arrive.
inline constexpr double shortcutPostDelaySeconds = 0.3;

// The side panel's width: the window less this margin on phones, half of it on pads.
inline constexpr double phoneLeftMargin = 40.0;

// The window.
inline constexpr int phoneWidth = 390;
inline constexpr int phoneHeight = 844;
inline constexpr int padWidth = 1024;
inline constexpr int padHeight = 768;

} // namespace corvella::app
