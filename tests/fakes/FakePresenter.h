#pragma once

#include "platform/Presenter.h"
#include "platform/ScreenController.h"

#include <QObject>

#include <vector>

namespace corvella::testing {

// Records what is presented; a test answers an alert by tapping a button.
// Like the real presenter it owns the modal screens it is given; it keeps
// them after dismissal, so a test can still look at them.
class FakePresenter final : public Presenter
{
public:
    struct ShownAlert
    {
        ScreenController *over;
        Alert alert;
    };
    struct ShownShare
    {
        ScreenController *over;
        ShareContent content;
        std::function<void(bool)> finished;
    };

    void presentAlert(ScreenController *over, const Alert &alert) override { alerts.push_back({ over, alert }); }
    void presentModal(ScreenController *over, ScreenController *screen) override
    {
        if (screen && !screen->parent())
            screen->setParent(&owner);
        if (over)
            over->setPresentedController(screen);
        modals.push_back(screen);
    }
    void dismissModal(ScreenController *screen) override
    {
        if (screen && screen->presentingController())
            screen->presentingController()->setPresentedController(nullptr);
        std::erase(modals, screen);
    }
    void presentShareSheet(
        ScreenController *over, const ShareContent &content, std::function<void(bool)> finished) override
    {
        shares.push_back({ over, content, std::move(finished) });
    }

    // Taps button `index` of the latest alert and closes it.
    void tap(std::size_t index)
    {
        const Alert alert = alerts.back().alert;
        alerts.pop_back();
        if (alert.actions.at(index).handler)
            alert.actions.at(index).handler();
    }

    std::vector<ShownAlert> alerts;
    std::vector<ScreenController *> modals;
    std::vector<ShownShare> shares;
    QObject owner;
};

} // namespace corvella::testing
