/*
 * Checks the piece between the remote configuration and the window: two callbacks tell whether a
 * page is showing and bring up the calculator, while alerts go to the platform's presenter. The
 * tests flip `pageShown` and look at what got through.
 */
#include "app/remoteconfig/PlatformUpdatePromptHost.h"

#include "fakes/FakePlatform.h"
#include "platform/Alert.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

// The remote configuration's screen side, over a stand-in for the window's pages.
class PlatformUpdatePromptHostTest : public ::testing::Test
{
protected:
    FakePlatform platform;
    bool pageShown = false;
    int calculatorShows = 0;
    // The callbacks read the members at the time of the call, so a test may change `pageShown`
    // after the host is built.
    PlatformUpdatePromptHost host { platform.services,
        { [this] { return pageShown; }, [this] { ++calculatorShows; } } };
};

TEST_F(PlatformUpdatePromptHostTest, IsOnTheWayToTheCalculatorOnceTheWindowShowsAPage)
{
    EXPECT_FALSE(host.isOnTheWayToCalculator()) << "no page yet";
    pageShown = true;
    EXPECT_TRUE(host.isOnTheWayToCalculator());
    host.showCalculator();
    EXPECT_EQ(calculatorShows, 1);
}

TEST_F(PlatformUpdatePromptHostTest, PresentsTheAlertOverTheShownPage)
{
    pageShown = true;
    int taps = 0;
    ASSERT_TRUE(host.presentOnTopMost({ QStringLiteral("T"), QStringLiteral("M"),
        { AlertAction { QStringLiteral("Update"), AlertAction::Style::Cancel, [&] { ++taps; } } } }));

    ASSERT_EQ(platform.presenter.alerts.size(), 1U);
    const Alert &shown = platform.presenter.alerts.front();
    EXPECT_EQ(shown.title, QStringLiteral("T"));
    ASSERT_EQ(shown.actions.size(), 1U);
    EXPECT_EQ(shown.actions.front().title, QStringLiteral("Update"));
    EXPECT_EQ(shown.actions.front().style, AlertAction::Style::Cancel);
    // The tap runs the handler that travelled with the alert, so the action must have arrived
    // whole, not just its title and style.
    platform.presenter.tap(0);
    EXPECT_EQ(taps, 1);
}

TEST_F(PlatformUpdatePromptHostTest, NothingIsPresentedWithoutAPage)
{
    // The false result is how the caller learns that the alert was not put up.
    EXPECT_FALSE(host.presentOnTopMost({ QStringLiteral("T"), QStringLiteral("M"),
        { AlertAction { QStringLiteral("Update"), AlertAction::Style::Cancel, {} } } }));
    EXPECT_TRUE(platform.presenter.alerts.empty());
}

} // namespace
} // namespace corvella::testing
