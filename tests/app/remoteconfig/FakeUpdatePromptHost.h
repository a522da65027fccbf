/*
 * A window made of plain flags: a test sets which page is showing and whether an alert can be
 * presented, then reads back the calls.
 */
#pragma once

#include "app/remoteconfig/UpdatePromptHost.h"
#include "platform/Alert.h"

#include <QList>
#include <QUrl>

#include <vector>

namespace corvella::testing {

// Records what the remote configuration asks of the screens.
class FakeUpdatePromptHost final : public UpdatePromptHost
{
public:
    void showCalculator() override
    {
        ++calculatorShows;
        // From here on isOnTheWayToCalculator answers true, as it would with the page really up.
        calculatorShowing = true;
    }
    [[nodiscard]] bool isOnTheWayToCalculator() const override { return calculatorShowing || onboardingShowing; }
    bool presentOnTopMost(const Alert &alert) override
    {
        // A refused alert is not recorded, so an empty list can also mean a refusal.
        if (!hasTopMost)
            return false;
        alerts.push_back(alert);
        return true;
    }
    bool openUrl(const QUrl &url) override
    {
        openedUrls.push_back(url);
        return true;
    }

    bool calculatorShowing = false;
    bool onboardingShowing = false;
    bool hasTopMost = true;
    int calculatorShows = 0;
    std::vector<Alert> alerts;
    QList<QUrl> openedUrls;
};

} // namespace corvella::testing
