#pragma once

#include "platform/Presenter.h"

#include <vector>

namespace corvella::testing {

// Records what is presented; a test answers an alert by tapping a button.
class FakePresenter final : public Presenter
{
public:
    struct ShownShare
    {
        ShareContent content;
        std::function<void(bool)> finished;
    };

    void presentAlert(const Alert &alert) override { alerts.push_back(alert); }
    void presentShareSheet(const ShareContent &content, std::function<void(bool)> finished) override
    {
        shares.push_back({ content, std::move(finished) });
    }

    // Taps button `index` of the latest alert and closes it.
    void tap(std::size_t index)
    {
        const Alert alert = alerts.back();
        alerts.pop_back();
        if (alert.actions.at(index).handler)
            alert.actions.at(index).handler();
    }

    std::vector<Alert> alerts;
    std::vector<ShownShare> shares;
};

} // namespace corvella::testing
