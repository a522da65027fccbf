#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace corvella {

// One button of an alert; the handler runs after the alert has closed.
struct AlertAction
{
    enum class Style { Default, Cancel, Destructive };

    QString title;
    Style style = Style::Default;
    std::function<void()> handler;
};

// An alert-style dialog: a title, a message and one or two buttons.
struct Alert
{
    QString title;
    QString message;
    std::vector<AlertAction> actions;
};

} // namespace corvella
