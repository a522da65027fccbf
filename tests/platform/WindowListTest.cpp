/*
 * Checks what a window list reports about its window: the screen on top, found by following
 * presentations and then the navigation stack, and whether the wide layout applies. The screen
 * structures come from a table whose rows build on a fresh window. The layout tests resize the
 * fake window around a threshold of 700, compare the window's own answer with the list's, and
 * count the window's change signals.
 */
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
    // Receives a window that is not yet key and has no root, so a row that needs either must set
    // it up itself.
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
                // Two stacks are nested here. The search leaves "home" for the presented
                // controller first and then takes the top of that one's stack, so neither "home"
                // nor "first" is the answer.
                auto *nav = new NavigationController(named("home"));
                auto *presented = new NavigationController(named("first"));
                presented->pushViewController(named("second"), false);
                present(nav, presented);
                w.setRootViewController(nav);
                w.makeKeyAndVisible();
            },
            "second" }),
    RowName {});

// The layout a window of each width takes: the phone's below the pad
// layout's narrowest width, the pad's from it on.
struct WidthRow
{
    const char *name;
    double width;
    bool wide;
};

class LayoutForWidth : public ::testing::TestWithParam<WidthRow>
{
};

TEST_P(LayoutForWidth, IsThePhonesBelowTheThresholdAndThePadsFromIt)
{
    FakePlatform platform;
    platform.window.resize(GetParam().width, 800);
    // The list has to agree with the window it holds, so both are asked after the same resize.
    EXPECT_EQ(platform.window.isWide(), GetParam().wide);
    EXPECT_EQ(platform.windows.wideLayout(), GetParam().wide);
}

// The rows close in on 700 from both sides: 699.9 is still narrow, so the width is not rounded up,
// and 700 itself is wide. Google Test allows no dot in a case name, hence 699_9.
INSTANTIATE_TEST_SUITE_P(Widths, LayoutForWidth,
    ::testing::Values(WidthRow { "Narrowest320", 320, false }, WidthRow { "Phone390", 390, false },
        WidthRow { "Phone699", 699, false }, WidthRow { "JustShort699_9", 699.9, false },
        WidthRow { "Pad700", 700, true }, WidthRow { "Pad768", 768, true }, WidthRow { "Pad1024", 1024, true }),
    RowName {});

TEST(WideLayout, TellsOnlyWhenTheWindowCrossesIntoTheOtherLayout)
{
    FakePlatform platform;
    int changes = 0;
    QObject::connect(&platform.window, &Window::wideChanged, [&changes] { ++changes; });
    platform.window.resize(600, 844); // still a phone's
    platform.window.resize(390, 600); // only taller or shorter
    // The window starts narrow too, so 600 and then 390 never reach 700 and no signal is due.
    EXPECT_EQ(changes, 0);
    platform.window.resize(1024, 768);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(platform.windows.wideLayout());
    // Going from 1024 to 800 stays above 700, so the count holds at 1 until 390 crosses back and
    // makes it 2.
    platform.window.resize(800, 768);
    EXPECT_EQ(changes, 1);
    platform.window.resize(390, 844);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(platform.windows.wideLayout());
}

TEST(WideLayout, WithoutAWindowThePhonesIsTaken)
{
    // An empty list answers with null and the narrow layout, so the layout can be asked for before
    // there is a window.
    const WindowList none;
    EXPECT_EQ(none.mainWindow(), nullptr);
    EXPECT_FALSE(none.wideLayout());
}

} // namespace
} // namespace corvella::testing
