/*
 * Drives the shell that stands between the window and the screens, and checks the pages it makes,
 * the menu width it works out and the requests it sends on. A rig supplies the shell with a fake
 * platform and hands out the page being shown by its type. The tests call a screen or the shell,
 * then read the result from signal spies or from the shell's own getters. Spies are set up before
 * the step they watch, because a spy counts from its creation on.
 */
#include "app/AppShell.h"
#include "ShellRig.h"
#include "common/RowName.h"
#include "core/SettingsKeys.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

struct WidthRow
{
    const char *name;
    double windowWidth;
    double menuWidth;
};

class SideMenuWidth : public ::testing::TestWithParam<WidthRow>
{
};

// The window's width chooses the layout, and the layout the menu's share of the window.
TEST_P(SideMenuWidth, IsTheWindowLessFortyOnPhonesAndHalfOnPads)
{
    ShellRig rig;
    rig.platform.window.resize(GetParam().windowWidth, 800);
    EXPECT_DOUBLE_EQ(rig.shell.sideMenuWidth(), GetParam().menuWidth);
}

// The layouts meet at 700: a width of 699 is still a phone and gives 699 - 40 = 659, while 700 is
// a pad and gives 700 / 2 = 350. The menu therefore gets narrower as the window crosses that
// width.
INSTANTIATE_TEST_SUITE_P(Widths, SideMenuWidth,
    ::testing::Values(WidthRow { "Phone390", 390, 350 }, WidthRow { "Phone375", 375, 335 },
        WidthRow { "PhoneWidest699", 699, 659 }, WidthRow { "PadNarrowest700", 700, 350 },
        WidthRow { "Pad768", 768, 384 }, WidthRow { "Pad1024", 1024, 512 }),
    RowName {});

TEST(AppShell, TheMenuWidthFollowsTheWindowIntoTheOtherLayoutAndBack)
{
    ShellRig rig;
    QSignalSpy changes(&rig.shell, &AppShell::sideMenuWidthChanged);
    rig.platform.window.resize(600, 800);
    EXPECT_DOUBLE_EQ(rig.shell.sideMenuWidth(), 560);
    rig.platform.window.resize(800, 800);
    EXPECT_DOUBLE_EQ(rig.shell.sideMenuWidth(), 400);
    rig.platform.window.resize(600, 800);
    EXPECT_DOUBLE_EQ(rig.shell.sideMenuWidth(), 560);
    // Three resizes give three different steps, 560, 400 and 560, with one signal for each.
    // Crossing into the other layout must not announce the width twice.
    EXPECT_EQ(changes.count(), 3);
}

// The onboarding's end brings a fresh calculator; the one it replaces goes
// with its page, and a quick action finds the new one.
TEST(AppShell, EachCalculatorRequestMakesAFreshCalculatorAndTheOldGoesWithItsPage)
{
    ShellRig rig;
    EXPECT_FALSE(rig.shell.showsPage()) << "nothing asked for yet";
    rig.shell.showOnboarding();
    EXPECT_TRUE(rig.shell.showsPage());
    ASSERT_NE(rig.shown<Onboarding>(), nullptr);
    EXPECT_EQ(rig.shell.calculator(), nullptr);

    // The signal is emitted by hand in place of a user reaching the last page; the shell has to
    // answer it by showing the calculator.
    Q_EMIT rig.shown<Onboarding>()->finished();
    // A QPointer turns null when its object is deleted, which lets the test ask later whether the
    // replaced calculator is gone without touching freed memory.
    QPointer<Calculator> first = rig.shown<Calculator>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rig.shell.calculator(), first.data());
    EXPECT_TRUE(rig.platform.settings.boolForKey(keys::isWelcom)) << "prepared as it is made";

    rig.shell.showCalculator();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(rig.shown<Calculator>(), nullptr);
    EXPECT_EQ(rig.shell.calculator(), rig.shown<Calculator>());
}

// The menu is made once, when first wanted; what it and the calculator ask
// for reaches the window as the shell's requests, and the keyboard request
// reaches the calculator shown.
TEST(AppShell, TheScreensWishesBecomeTheShellsRequests)
{
    ShellRig rig;
    QSignalSpy menuChanges(&rig.shell, &AppShell::sideMenuChanged);
    QSignalSpy opens(&rig.shell, &AppShell::sideMenuOpenRequested);
    QSignalSpy closes(&rig.shell, &AppShell::sideMenuCloseRequested);
    QSignalSpy themePages(&rig.shell, &AppShell::themePageRequested);
    rig.shell.showCalculator();
    Calculator *calculator = rig.shown<Calculator>();
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(rig.shell.sideMenu(), nullptr);

    calculator->openMenu();
    SideMenu *menu = rig.shell.sideMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menuChanges.count(), 1);
    EXPECT_EQ(opens.count(), 1);
    // The menu exists already from openMenu, so a second preparation has to leave the same object
    // in place.
    rig.shell.prepareSideMenu();
    EXPECT_EQ(rig.shell.sideMenu(), menu) << "made once";

    menu->setOpen(true);
    menu->chooseRow(MenuRow::Theme);
    EXPECT_EQ(themePages.count(), 1);
    EXPECT_EQ(closes.count(), 1);
    EXPECT_TRUE(calculator->isHideKeyboard()) << "the menu put the calculator's keyboard away";

    calculator->pageShowing();
    calculator->pageShown();
    rig.platform.mainQueue.drain();
    // The calculator has been told that its page is showing and shown, and the queue is drained,
    // before the quick action comes. The count goes to 2 because the menu's theme row made the
    // first request.
    calculator->handleQuickAction(QStringLiteral("theme"));
    EXPECT_EQ(themePages.count(), 2);
}

TEST(AppShell, TheThemePagesBackControlAsksTheWindowToCloseIt)
{
    ShellRig rig;
    QSignalSpy closes(&rig.shell, &AppShell::themePageCloseRequested);
    // The caller owns the new chooser. Being declared after the rig, it is destroyed before the
    // shell that made it.
    std::unique_ptr<ThemeChooser> chooser(rig.shell.newThemeChooser());
    EXPECT_EQ(chooser->numberOfItems(), 24) << "prepared as it is made";
    chooser->goBack();
    EXPECT_EQ(closes.count(), 1);
}

} // namespace
} // namespace corvella::testing
