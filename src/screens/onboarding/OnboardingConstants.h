#pragma once

#include <QtGlobal>

#include <array>
#include <chrono>

namespace corvella::onboarding {

// The pages' words are translated in the "Onboarding" context.
// Page titles and descriptions, in page order. The last title ends with a
// no-break space; each description breaks its line once.
inline constexpr std::array<const char *, 4> titles {
    QT_TRANSLATE_NOOP("Onboarding", "No more stressful bill-splitting"),
    QT_TRANSLATE_NOOP("Onboarding", "Round off to the nearest dollar"),
    QT_TRANSLATE_NOOP("Onboarding", "Personalize app to your taste"),
    QT_TRANSLATE_NOOP("Onboarding", "Support us to grow\u00a0"),
};
inline constexpr std::array<const char *, 4> descriptions {
    QT_TRANSLATE_NOOP(
        "Onboarding", "Simplifies dining out with friends by handling tip\ncalculation and bill splitting."),
    QT_TRANSLATE_NOOP("Onboarding", "Equally splits bills, even when the amount isn't\ndivisible, by rounding."),
    QT_TRANSLATE_NOOP("Onboarding",
        "Customize the app to reflect your unique style by\nselecting from a variety of themed color schemes."),
    QT_TRANSLATE_NOOP("Onboarding", "Your review fuels our progress Rate us on the\nApp Store"),
};

// The button that steps through the pages; any other sender finishes.
inline constexpr int nextButtonTag = 1;
inline constexpr auto nextTitle = QT_TRANSLATE_NOOP("Onboarding", "Next");
inline constexpr auto lastPageTitle = QT_TRANSLATE_NOOP("Onboarding", "Get Started");
inline constexpr double finishingButtonAlpha = 0.5;

inline constexpr std::chrono::duration<double> finishDelay { 2.5 };

} // namespace corvella::onboarding
