#include "app/remoteconfig/PlatformUpdatePromptHost.h"

#include "app/remoteconfig/RemoteConfiguration.h"
#include "fakes/FakePlatform.h"
#include "platform/Alert.h"
#include "platform/NavigationController.h"
#include "platform/SideMenuContainer.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

// The remote configuration's screen side on the platform's navigation model.
class PlatformUpdatePromptHostTest : public ::testing::Test
{
protected:
    PlatformUpdatePromptHostTest() { platform.window.makeKeyAndVisible(); }

    SideMenuContainer *installHomeStructure()
    {
        auto *container
            = new SideMenuContainer(new NavigationController(new ScreenController(QStringLiteral("Calculator"))),
                new ScreenController(QStringLiteral("SideMenu")));
        platform.window.setRootViewController(container);
        return container;
    }

    FakePlatform platform;
    PlatformUpdatePromptHost host { platform.services };
};

TEST_F(PlatformUpdatePromptHostTest, KnowsWhenTheWindowIsOnItsWayToTheCalculator)
{
    EXPECT_FALSE(host.isOnTheWayToCalculator()) << "no root yet";
    platform.window.setRootViewController(new ScreenController(QStringLiteral("ThemeChooser")));
    EXPECT_FALSE(host.isOnTheWayToCalculator()) << "a screen that leads nowhere by itself";
    platform.window.setRootViewController(new ScreenController(QStringLiteral("Onboarding")));
    EXPECT_TRUE(host.isOnTheWayToCalculator()) << "the onboarding pages";
    installHomeStructure();
    EXPECT_TRUE(host.isOnTheWayToCalculator()) << "the main navigation structure";
}

TEST_F(PlatformUpdatePromptHostTest, PresentsTheAlertOnTheTopMostScreen)
{
    // The lookup stops at the container: it is no navigation stack.
    SideMenuContainer *container = installHomeStructure();
    int taps = 0;
    ASSERT_TRUE(host.presentOnTopMost({ QStringLiteral("T"), QStringLiteral("M"),
        { AlertAction { QStringLiteral("Update"), AlertAction::Style::Cancel, [&] { ++taps; } } } }));

    ASSERT_EQ(platform.presenter.alerts.size(), 1U);
    const auto &shown = platform.presenter.alerts.front();
    EXPECT_EQ(shown.over, container);
    EXPECT_EQ(shown.alert.title, QStringLiteral("T"));
    ASSERT_EQ(shown.alert.actions.size(), 1U);
    EXPECT_EQ(shown.alert.actions.front().title, QStringLiteral("Update"));
    EXPECT_EQ(shown.alert.actions.front().style, AlertAction::Style::Cancel);
    platform.presenter.tap(0);
    EXPECT_EQ(taps, 1);
}

TEST_F(PlatformUpdatePromptHostTest, NothingIsPresentedWithoutAScreen)
{
    EXPECT_FALSE(host.presentOnTopMost({ QStringLiteral("T"), QStringLiteral("M"),
        { AlertAction { QStringLiteral("Update"), AlertAction::Style::Cancel, {} } } }));
    EXPECT_TRUE(platform.presenter.alerts.empty());
}

} // namespace
} // namespace corvella::testing
