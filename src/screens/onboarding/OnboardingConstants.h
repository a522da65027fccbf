#pragma once

#include <array>
#include <chrono>

namespace corvella::onboarding {

// Page titles and descriptions, in page order. The last title ends with a
// no-break space; each description breaks its line once.
inline constexpr std::array<const char *, 4> titles {
    "No more stressful bill-splitting",
    "Round off to the nearest dollar",
    "Personalize app to your taste",
    "Support us to grow\u00a0",
};
inline constexpr std::array<const char *, 4> descriptions {
    "Simplifies dining out with friends by handling tip\ncalculation and bill splitting.",
    "Equally splits bills, even when the amount isn't\ndivisible, by rounding.",
    "Customize the app to reflect your unique style by\nselecting from a variety of themed color schemes.",
    "Your review fuels our progress Rate us on the\nApp Store",
};

// The button that steps through the pages; any other sender finishes.
inline constexpr int nextButtonTag = 1;
inline constexpr auto nextTitle = "Next";
inline constexpr auto lastPageTitle = "Get Started";
inline constexpr double finishingButtonAlpha = 0.5;

inline constexpr std::chrono::duration<double> consentDelay { 0.5 };
inline constexpr std::chrono::duration<double> finishDelay { 2.5 };

// Consent requests are made as if in the European Economic Area, so the
// consent form is exercised wherever the app is tried.
inline constexpr int debugGeographyEEA = 1;

inline constexpr auto errorLogPrefix = "Error: ";

} // namespace corvella::onboarding
