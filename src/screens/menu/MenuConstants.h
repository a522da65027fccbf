#pragma once

#include <QtGlobal>

#include <array>

namespace corvella::menu {

// The menu's words are translated in this context (QCoreApplication::translate).
inline constexpr auto textContext = "Menu";

// The rows' titles by section, as the menu lists them.
inline constexpr std::array section0Titles { QT_TRANSLATE_NOOP("Menu", "Theme"),
    QT_TRANSLATE_NOOP("Menu", "Maximum Tip"), QT_TRANSLATE_NOOP("Menu", "Maximum Split") };
inline constexpr std::array section1Titles { QT_TRANSLATE_NOOP("Menu", "Rate Us"), QT_TRANSLATE_NOOP("Menu", "Share"),
    QT_TRANSLATE_NOOP("Menu", "Help"), QT_TRANSLATE_NOOP("Menu", "More Apps") };
inline constexpr std::array section2Titles { QT_TRANSLATE_NOOP("Menu", "Privacy Policy"),
    QT_TRANSLATE_NOOP("Menu", "Terms Of Use") };

// Row sizes: every row is 80 high on a pad and 50 on a phone; groups after
// the first stand 10 below the one before, and the list starts 20 down.
inline constexpr double padRowHeight = 80.0;
inline constexpr double phoneRowHeight = 50.0;
inline constexpr double sectionGap = 10.0;
inline constexpr double contentInsetTop = 20.0;
inline constexpr double groupCornerRadius = 7.0;

// Share.
inline constexpr auto recommendationText
    = QT_TRANSLATE_NOOP("Menu", "Hey! I recommend you to download the best Corvella App.");
// The pad's share popover stands at this point of the menu.
inline constexpr double sharePopoverX = 100.0;
inline constexpr double sharePopoverY = 100.0;

// Feedback mail.
inline constexpr auto feedbackSubject = "Feedback for Corvella iOS";
inline constexpr auto feedbackBodyStart = "\n\nApp name: Corvella\n";
inline constexpr auto appVersionPrefix = "App version: ";
inline constexpr auto devicePrefix = "Device: ";
inline constexpr auto osVersionPrefix = "OS version: ";
inline constexpr auto userIdPrefix = "User ID: ";
// The alert shown when no mail program is set up (the feedback mail itself stays English).
inline constexpr auto mailAlertTitle = QT_TRANSLATE_NOOP("Menu", "Alert");
inline constexpr auto mailNotSetUpMessage = QT_TRANSLATE_NOOP("Menu", "Mail not setup, please set and try again.");

// Written to the menu's log after a store page has opened.
inline constexpr auto storeOpenedLine = "App Store Opened";

// The limit pickers.
inline constexpr auto maxTipPickerTitle = QT_TRANSLATE_NOOP("Menu", "Select Maximum Tip");
inline constexpr auto maxSplitPickerTitle = QT_TRANSLATE_NOOP("Menu", "Select Maximum Split");
inline constexpr long long maxTipTop = 100;
inline constexpr long long maxSplitTop = 1000;

} // namespace corvella::menu
