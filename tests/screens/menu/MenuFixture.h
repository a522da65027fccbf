#pragma once

#include "core/SettingsStore.h"
#include "fakes/FakePlatform.h"
#include "fakes/TestApplication.h"
#include "screens/menu/LimitPicker.h"
#include "screens/menu/SideMenu.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvella::testing {

// The menu with its panel open, and counts of what it asks of the app: to
// put the keyboard away, to show the theme page, to close its panel.
class MenuFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override { seedLaunchDefaults(p.settings); }

    // The menu of a window of a phone's or of a pad's width.
    SideMenu &show(bool pad = false)
    {
        p.window.resize(pad ? 1024 : 390, pad ? 768 : 844);
        owner = std::make_unique<SideMenu>(p.services);
        menu = owner.get();
        QObject::connect(menu, &SideMenu::keyboardDismissRequested, [this] { ++hideKeyboardPosts; });
        QObject::connect(menu, &SideMenu::themePageRequested, [this] { ++themePageRequests; });
        QObject::connect(menu, &SideMenu::closeRequested, [this] { ++closeRequests; });
        menu->setOpen(true);
        return *menu;
    }

    [[nodiscard]] LimitPicker *picker() const { return menu->limitPicker(); }

    [[nodiscard]] QString limitLabel(int row) const { return menu->cellForRow(0, row).limit; }

    FakePlatform p;
    std::unique_ptr<SideMenu> owner;
    SideMenu *menu = nullptr;
    int hideKeyboardPosts = 0;
    int themePageRequests = 0;
    int closeRequests = 0;
};

} // namespace corvella::testing
