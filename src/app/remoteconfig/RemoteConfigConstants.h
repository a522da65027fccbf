#pragma once

#include <QtGlobal>

#include <chrono>

namespace corvella::remoteconfig {

// The document's members, their fallbacks and the one value that demands an update.
inline constexpr auto forceUpdateKey = "force_update";
inline constexpr auto iosVersionKey = "ios_version";
inline constexpr auto forceUpdateFallback = "No";
inline constexpr auto iosVersionFallback = "1.0";
inline constexpr auto forceUpdateDemanded = "Yes";

// How JSON values that are not strings or numbers read as member texts.
inline constexpr auto trueText = "1";
inline constexpr auto falseText = "0";
inline constexpr auto nullText = "<null>";

// Errors of decodeResponse and of the transfer (domain, code).
inline constexpr auto invalidURLDomain = "InvalidURL";
inline constexpr int invalidURLCode = -1;
inline constexpr auto noDataDomain = "NoData";
inline constexpr int noDataCode = -2;
inline constexpr auto invalidFormatDomain = "InvalidFormat";
inline constexpr int invalidFormatCode = -3;
inline constexpr auto jsonReadDomain = "JSONRead";
inline constexpr auto transferDomain = "Transfer";
inline constexpr auto tooLargeDomain = "ResponseTooLarge";
inline constexpr int tooLargeCode = -4;

// The update prompt.
inline constexpr auto updateAlertTitle = QT_TRANSLATE_NOOP("UpdatePrompt", "\"Corvella\" needs to be updated");
inline constexpr auto updateAlertMessage = QT_TRANSLATE_NOOP(
    "UpdatePrompt", "To continue with the app, please update to latest app; we have resolved some critical issues.");
inline constexpr auto updateActionTitle = QT_TRANSLATE_NOOP("UpdatePrompt", "Update");

// After this long without a usable answer the app goes on to the calculator.
inline constexpr std::chrono::duration<double> guardDelay { 5.0 };

// The document is a few hundred bytes; anything far larger is not ours.
inline constexpr long long maxDocumentBytes = 64LL * 1024;
// A connection that moves no byte for this long is given up.
inline constexpr std::chrono::milliseconds transferTimeout { 30'000 };

} // namespace corvella::remoteconfig
