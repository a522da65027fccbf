#include "platform/WindowList.h"
#include "common/RowName.h"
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
    ScreenController *top = topMostViewController(platform.windows);
    if (!GetParam().expected)
        EXPECT_EQ(top, nullptr);
    else
        EXPECT_EQ(top ? top->identifier() : QStringLiteral("(none)"), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Structures, TopMostViewController,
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

} // namespace
} // namespace corvella::testing
