#pragma once

#include "platform/CardLook.h"
#include "support/Rgba.h"

#include <QString>

#include <functional>
#include <string_view>

namespace corvella {

class ScreenController;
struct PlatformServices;

// The screens' presentation helpers. Holds nothing of its own: create one,
// call one operation, drop it.
class Utils
{
public:
    explicit Utils(const PlatformServices &services)
        : m_services(services)
    { }

    [[nodiscard]] static Rgba colorFromHex(std::string_view text);

    // A one-button "OK" alert over `screen`.
    void showAlert(ScreenController *screen, const QString &title, const QString &message) const;
    // The screen on top of the key window: presented screens first, then the
    // visible screen of a navigation stack.
    [[nodiscard]] ScreenController *topMostViewController() const;
    void runAfterDelay(std::function<void()> action, double seconds) const;
    // 0.3 s from now, asks the review prompt when a window is in front.
    void askForReview() const;
    // 2.0 s from now, counts a home-screen load and asks for a review at the threshold.
    void scheduleReviewPrompt() const;
    [[nodiscard]] static CardLook applyCardShadow() { return {}; }
    void setHomeRoot() const;

    static constexpr auto okTitle = "OK";

private:
    const PlatformServices &m_services;
};

} // namespace corvella
