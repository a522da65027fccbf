#pragma once

namespace corvella::keys {

// Every key the app stores, spelled exactly as stored (case-sensitive).
inline constexpr auto bgColor = "BGColor"; // Integer: theme index, 0 = plain look
inline constexpr auto btnColor = "btnColor"; // Text: "white" or RRGGBB accent
inline constexpr auto maxTip = "maxTip"; // Integer: tip slider limit in percent
inline constexpr auto maxPerson = "maxPerson"; // Integer: carousel limit in persons
inline constexpr auto tipValue = "tip_value"; // Double: last tip chosen on the slider
inline constexpr auto isWelcom = "isWelcom"; // Boolean: the calculator was shown once
inline constexpr auto isRate = "isRate"; // Integer: loads counted toward a review
inline constexpr auto isIntro = "isIntro"; // Boolean: onboarding completed
inline constexpr auto fcmToken = "fcmToken"; // Text: last push registration token
inline constexpr auto feedbackUserId = "feedbackUserID"; // Text: UUID naming this installation in feedback mail

inline constexpr auto plainAccent = "white";
inline constexpr long long defaultLimit = 30;

} // namespace corvella::keys
