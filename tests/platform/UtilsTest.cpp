/*
 * Runs Utils against a FakePlatform and reads the outcome from the fakes: the screen found on top,
 * the number of review requests, the stored load counter and the recorded alerts. Time stands
 * still until a test advances the fake main queue, so delays are checked to a hundredth of a
 * second without waiting. The table-driven test builds a fresh platform per row, while the later
 * tests use a fixture whose window is already key and visible.
 */
#include "platform/Utils.h"
#include "common/RowName.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"
#include "platform/NavigationController.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvella::testing {
namespace {

ScreenController *named(const char *name)
{
    return new ScreenController(QString::fromLatin1(name));
}

// Presents `screen` over `over`, which keeps it as the presenter would.
void present(ScreenController *over, ScreenController *screen)
{
    screen->setParent(over);
    over->setPresentedController(screen);
}

// Builds a structure on the window and returns the name topMostViewController should give.
struct TopMostRow
{
    const char *name;
    std::function<void(Window &)> build;
    const char *expected; // nullptr: none
};

class TopMostViewController : public ::testing::TestWithParam<TopMostRow>
{
};

TEST_P(TopMostViewController, FollowsPresentationsThenTheNavigationStack)
{
    FakePlatform platform;
    GetParam().build(platform.window);
    ScreenController *top = Utils(platform.services).topMostViewController();
    // A null result has no identifier to read, so rows expecting none compare the pointer itself.
    // In the other rows a null turns into "(none)" and fails the comparison without crashing.
    if (!GetParam().expected)
        EXPECT_EQ(top, nullptr);
    else
        EXPECT_EQ(top ? top->identifier() : QStringLiteral("(none)"), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Utils, TopMostViewController,
    ::testing::Values(TopMostRow { "NoKeyWindow", [](Window &w) { w.setRootViewController(named("root")); }, nullptr },
        TopMostRow { "KeyWindowWithoutRoot", [](Window &w) { w.makeKeyAndVisible(); }, nullptr },
        TopMostRow { "PlainRoot",
            [](Window &w) {
                w.setRootViewController(named("root"));
                w.makeKeyAndVisible();
            },
            "root" },
        TopMostRow { "NavigationShowsItsTop",
            [](Window &w) {
                auto *nav = new NavigationController(named("home"));
                nav->pushViewController(named("theme"), false);
                w.setRootViewController(nav);
                w.makeKeyAndVisible();
            },
            "theme" },
        TopMostRow { "WholePresentationChain",
            [](Window &w) {
                auto *root = named("root");
                auto *middle = named("middle");
                present(root, middle);
                present(middle, named("last"));
                w.setRootViewController(root);
                w.makeKeyAndVisible();
            },
            "last" },
        TopMostRow { "PresentedNavigationGivesItsVisibleScreen",
            [](Window &w) {
                auto *nav = new NavigationController(named("home"));
                auto *presented = new NavigationController(named("first"));
                presented->pushViewController(named("second"), false);
                present(nav, presented);
                w.setRootViewController(nav);
                w.makeKeyAndVisible();
            },
            "second" }),
    RowName {});

class UtilsTest : public ::testing::Test
{
protected:
    void SetUp() override { platform.window.makeKeyAndVisible(); }

    // Declared before utils, which is built from its services and so has to be constructed after
    // it and destroyed before it.
    FakePlatform platform;
    Utils utils { platform.services };
};

TEST_F(UtilsTest, AsksForAReviewOnlyAfterItsDelayAndOnlyWithAWindowInFront)
{
    utils.askForReview();
    // 0.29 s falls just short of the 0.3 s delay, and the next 0.01 s completes it.
    platform.mainQueue.advance(0.29);
    EXPECT_EQ(platform.reviewPrompt.requests, 0);
    platform.mainQueue.advance(0.01);
    EXPECT_EQ(platform.reviewPrompt.requests, 1);

    FakePlatform hidden; // its window was never shown
    Utils(hidden.services).askForReview();
    // A full second is well past the delay, so zero means the request was dropped, not that it is
    // still waiting.
    hidden.mainQueue.advance(1.0);
    EXPECT_EQ(hidden.reviewPrompt.requests, 0);
}

// Shown is not enough: a minimised window, or another application in front,
// is no foreground-active scene, and the request stops there.
TEST_F(UtilsTest, AsksForNoReviewWhileTheApplicationIsNotActive)
{
    platform.window.setApplicationActive(false);
    utils.askForReview();
    platform.mainQueue.advance(1.0);
    EXPECT_EQ(platform.reviewPrompt.requests, 0);

    // The final count of 1 also shows that the refused request was not kept for later: had it
    // been, there would be two by then.
    platform.window.setApplicationActive(true);
    utils.askForReview();
    platform.mainQueue.advance(1.0);
    EXPECT_EQ(platform.reviewPrompt.requests, 1);
}

TEST_F(UtilsTest, CountsLoadsAndAsksOnTheFifthThenEveryFourth)
{
    std::vector<int> askedAt;
    for (int load = 1; load <= 17; ++load) {
        const int before = platform.reviewPrompt.requests;
        utils.scheduleReviewPrompt();
        // 2.29 s stops just before the request is due and the further 0.02 s passes it, so one
        // load's work is over before the next load begins.
        platform.mainQueue.advance(2.29);
        EXPECT_EQ(platform.reviewPrompt.requests, before) << "load " << load << " asked before 2.3 s";
        platform.mainQueue.advance(0.02);
        if (platform.reviewPrompt.requests > before)
            askedAt.push_back(load);
    }
    // The asking load leaves 1 in the counter, not 0. That is why the first prompt takes five
    // loads but the next comes four later, at 5 + 4 = 9, and why load 17 ends on 1.
    EXPECT_EQ(askedAt, (std::vector<int> { 5, 9, 13, 17 }));
    EXPECT_EQ(platform.settings.integerForKey(keys::isRate), 1);
}

TEST_F(UtilsTest, ALoadNotYetCountedWhenTheAppEndsLeavesTheCounter)
{
    // With 4 stored, the next counted load would ask and put the counter back to 1. Stopping at
    // 1.99 s, before the load is counted, must leave the 4 for the next run.
    platform.settings.setInteger(4, keys::isRate);
    utils.scheduleReviewPrompt();
    platform.mainQueue.advance(1.99);
    EXPECT_EQ(platform.settings.integerForKey(keys::isRate), 4);
}

TEST_F(UtilsTest, ShowsAnAlertWithOneOkButtonOverTheGivenScreen)
{
    ScreenController screen(QStringLiteral("home"));
    utils.showAlert(&screen, QStringLiteral("No mail"), QStringLiteral("Set up a mail account."));

    // Ends the test here if nothing was recorded, since front() on an empty container is
    // undefined.
    ASSERT_EQ(platform.presenter.alerts.size(), 1u);
    const auto &shown = platform.presenter.alerts.front();
    EXPECT_EQ(shown.over, &screen);
    EXPECT_EQ(shown.alert.title, QStringLiteral("No mail"));
    ASSERT_EQ(shown.alert.actions.size(), 1u);
    EXPECT_EQ(shown.alert.actions.front().title, QStringLiteral("OK"));
    EXPECT_EQ(shown.alert.actions.front().style, AlertAction::Style::Default);
}

} // namespace
} // namespace corvella::testing
