#pragma once

#include <QUrl>

namespace corvella {

struct Alert;

// What the remote configuration needs from the screens around it.
class UpdatePromptHost
{
public:
    virtual ~UpdatePromptHost() = default;

    // Shows a fresh calculator in place of whatever the window shows.
    virtual void showCalculator() = 0;
    // True when the window already shows the calculator, or the onboarding
    // pages, which lead there by themselves.
    [[nodiscard]] virtual bool isOnTheWayToCalculator() const = 0;
    // Presents the alert on the top-most screen; false when there is none.
    virtual bool presentOnTopMost(const Alert &alert) = 0;
    // Opens the address when something on the system can; false otherwise.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace corvella
