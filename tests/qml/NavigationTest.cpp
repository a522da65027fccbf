#include "AppPages.h"
#include "OffscreenApp.h"
#include "app/App.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "core/SettingsKeys.h"
#include "platform/qt/JsonSettingsBackend.h"
#include "screens/home/Calculator.h"
#include "screens/menu/SideMenu.h"
#include "screens/onboarding/Onboarding.h"
#include "screens/theme/ThemeChooser.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace corvella::testing {
namespace {

// The window's navigation as a person meets it: the pages coming and going
// in the stack, the menu's drawer sliding in and out.
class NavigationTest : public OffscreenApp
{
protected:
    void start(bool returning)
    {
        JsonSettingsBackend(JsonSettingsBackend::defaultFilePath()).setValue(keys::isWelcom, returning);
        app = std::make_unique<App>(LaunchOptions {}, english());
        ASSERT_TRUE(app->start());
        window = app->quickWindow();
        ASSERT_NE(window, nullptr);
        window->requestActivate();
        ASSERT_TRUE(spinUntil(
            [this] {
                return pages().showing(
                    app->services().settings.boolForKey(keys::isWelcom) ? "calculatorPage" : "onboardingPage");
            },
            launchTimeoutMs));
    }

    // A returning user's calculator, with the menu's drawer made after the first frame.
    void startOnTheCalculator()
    {
        ASSERT_NO_FATAL_FAILURE(start(true));
        ASSERT_TRUE(spinUntil([this] { return pages().drawer() != nullptr; }, launchTimeoutMs));
    }

    [[nodiscard]] AppPages pages() const { return AppPages(*app); }
    [[nodiscard]] SideMenu *menu() const { return app->shell().sideMenu(); }
    [[nodiscard]] QObject *drawer() const { return pages().drawer(); }
    [[nodiscard]] double drawerPosition() const { return drawer()->property("position").toDouble(); }

    std::unique_ptr<App> app;
    QQuickWindow *window = nullptr;
};

// The theme page comes over the calculator once, however often it is asked
// for, the menu's Theme row over it only closes the menu, and Back leaves the
// calculator alone in the stack.
TEST_F(NavigationTest, TheThemePageIsPushedOnceAndBackPopsIt)
{
    ASSERT_NO_FATAL_FAILURE(startOnTheCalculator());
    Calculator *calculator = app->shell().calculator();
    ASSERT_NE(calculator, nullptr);
    calculator->handleQuickAction(QStringLiteral("theme"));
    calculator->handleQuickAction(QStringLiteral("theme"));
    ASSERT_TRUE(spinUntil([this] { return pages().showing("themePage"); }));
    EXPECT_EQ(pages().depth(), 2);
    EXPECT_NE(findItem(pages().top(), u"navigationBar"), nullptr) << "the theme page brings its bar";

    // Dragged open over the theme page, the menu's Theme row only closes it.
    app->shell().openSideMenu();
    ASSERT_TRUE(spinUntil([this] { return pages().menuOpened(); }));
    menu()->chooseRow(MenuRow::Theme);
    ASSERT_TRUE(spinUntil([this] { return pages().menuClosed() && pages().still(); }));
    EXPECT_EQ(pages().depth(), 2);
    ASSERT_NE(window->activeFocusItem(), nullptr);
    EXPECT_TRUE(pages().top()->isAncestorOf(window->activeFocusItem()))
        << "the keyboard goes back to the theme page, not to the calculator under it";

    QPointer<ThemeChooser> chooser = pages().topModel<ThemeChooser>();
    ASSERT_NE(chooser, nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([this] { return pages().showing("calculatorPage"); }));
    EXPECT_EQ(pages().depth(), 1);
    EXPECT_EQ(pages().topModel<Calculator>(), calculator) << "the calculator under it stays as it was";
    EXPECT_TRUE(spinUntil([&chooser] { return chooser.isNull(); })) << "the theme screen goes with its page";
}

// The onboarding's last page leads to the calculator, which fades in over it;
// the onboarding goes with its page, and the menu's drawer is made then.
TEST_F(NavigationTest, TheOnboardingsEndFadesTheCalculatorInOverIt)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    EXPECT_EQ(drawer(), nullptr) << "no menu during the onboarding";
    QPointer<Onboarding> onboarding = pages().topModel<Onboarding>();
    ASSERT_NE(onboarding, nullptr);
    Q_EMIT onboarding->finished();

    bool fading = false;
    ASSERT_TRUE(spinUntil([&] {
        const double opacity = pages().top() ? pages().top()->opacity() : 0.0;
        fading = fading || (pages().topName() == QStringLiteral("calculatorPage") && opacity > 0.0 && opacity < 1.0);
        return pages().showing("calculatorPage");
    }));
    EXPECT_TRUE(fading) << "the calculator came without the cross-fade";
    EXPECT_EQ(pages().depth(), 1);
    EXPECT_TRUE(spinUntil([&onboarding] { return onboarding.isNull(); }));
    EXPECT_TRUE(spinUntil([this] { return drawer() != nullptr; }));
}

// The menu slides in from the leading edge and closes on Escape, on a click
// on the dimmed calculator and when asked to, even while it still slides
// open; the menu knows it is closing from the first moment.
TEST_F(NavigationTest, TheMenuClosesOnEscapeOnTheDimmedPageAndWhileItStillOpens)
{
    ASSERT_NO_FATAL_FAILURE(startOnTheCalculator());
    EXPECT_FALSE(menu()->isOpen());

    app->shell().openSideMenu();
    EXPECT_TRUE(menu()->isOpen()) << "open from the start of its slide";
    ASSERT_TRUE(spinUntil([this] { return pages().menuOpened(); }));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(menu()->isOpen()) << "closing from the start of its slide out";
    ASSERT_TRUE(spinUntil([this] { return pages().menuClosed(); }));

    app->shell().openSideMenu();
    ASSERT_TRUE(spinUntil([this] { return pages().menuOpened(); }));
    const double menuWidth = drawer()->property("width").toDouble();
    EXPECT_DOUBLE_EQ(menuWidth, 350);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(menuWidth) + 20, 400));
    ASSERT_TRUE(spinUntil([this] { return pages().menuClosed(); }));

    app->shell().openSideMenu();
    ASSERT_TRUE(spinUntil([this] { return drawerPosition() > 0.0; }));
    ASSERT_LT(drawerPosition(), 1.0) << "still sliding open";
    app->shell().closeSideMenu();
    ASSERT_TRUE(spinUntil([this] { return pages().menuClosed(); }));
    EXPECT_FALSE(menu()->isOpen());
}

} // namespace
} // namespace corvella::testing
