#pragma once

#include <QString>

#include <vector>

namespace corvella {

// A quick action offered from outside the running app (a launcher's menu).
struct QuickActionItem
{
    QString type;
    QString title;
    QString subtitle;

    friend bool operator==(const QuickActionItem &, const QuickActionItem &) = default;
};

// The list of quick actions the launcher offers for the app.
class QuickActions
{
public:
    virtual ~QuickActions() = default;

    // Replaces the whole list, keeping the given order.
    virtual void setShortcutItems(const std::vector<QuickActionItem> &items) = 0;
    [[nodiscard]] virtual std::vector<QuickActionItem> shortcutItems() const = 0;
};

// The types of the app's quick actions, as the launcher hands them back.
namespace quickactions {
inline constexpr auto theme = "theme";
inline constexpr auto bugs = "bugs";
inline constexpr auto remove = "remove";
} // namespace quickactions

} // namespace corvella
