/*
 * Keeps the latest list it is given in place of the one before, and counts the calls, so
 * installing the same items twice still shows.
 */
#pragma once

#include "platform/QuickActions.h"

namespace corvella::testing {

class FakeQuickActions final : public QuickActions
{
public:
    void setShortcutItems(const std::vector<QuickActionItem> &newItems) override
    {
        items = newItems;
        ++installs;
    }
    [[nodiscard]] std::vector<QuickActionItem> shortcutItems() const override { return items; }

    std::vector<QuickActionItem> items;
    int installs = 0;
};

} // namespace corvella::testing
