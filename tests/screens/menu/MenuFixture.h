#pragma once

#include "core/SettingsStore.h"
#include "fakes/FakePlatform.h"
#include "fakes/RecordingScreen.h"
#include "fakes/TestApplication.h"
#include "platform/NavigationController.h"
#include "platform/SideMenuContainer.h"
#include "screens/menu/LimitPicker.h"
#include "screens/menu/SideMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella::testing {

// The menu in the main structure of a shown window, with its panel open, a
// stand-in theme screen in the catalogue, and a count of the menu's requests
// to put the keyboard away.
class MenuFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        seedLaunchDefaults(p.settings);
        p.catalogue.registerScreen(QStringLiteral("ThemeChooser"),
            [this](const PlatformServices &) { return new RecordingScreen(QStringLiteral("ThemeChooser"), log); });
    }

    // The menu of a window of a phone's or of a pad's width.
    SideMenu &show(bool pad = false)
    {
        p.window.resize(pad ? 1024 : 390, pad ? 768 : 844);
        menu = new SideMenu(p.services);
        QObject::connect(menu, &SideMenu::keyboardDismissRequested, [this] { ++hideKeyboardPosts; });
        nav = new NavigationController(new RecordingScreen(QStringLiteral("Calculator"), log));
        container = new SideMenuContainer(nav, menu);
        p.window.setRootViewController(container);
        p.window.makeKeyAndVisible();
        p.mainQueue.drain();
        container->showLeftView(true);
        return *menu;
    }

    [[nodiscard]] LimitPicker *picker() const
    {
        return p.presenter.modals.empty() ? nullptr : qobject_cast<LimitPicker *>(p.presenter.modals.back());
    }

    [[nodiscard]] QString limitLabel(int row) const { return menu->cellForRow(0, row).limit; }

    std::vector<std::string> log;
    FakePlatform p;
    SideMenu *menu = nullptr;
    NavigationController *nav = nullptr;
    SideMenuContainer *container = nullptr;
    int hideKeyboardPosts = 0;
};

} // namespace corvella::testing
