/*
 * Puts recording screens into navigation controllers, side menu containers and a window, then
 * compares the shared log with the expected order of lifecycle calls. Delayed work goes through
 * the fixture's manual queue, so a test has to drain or advance it before later calls show.
 * Deletion takes one step more: once the queue has let a screen go, the deferred deletes must be
 * flushed before a QPointer to it reads null.
 */
#include "fakes/ManualMainQueue.h"
#include "fakes/RecordingScreen.h"
#include "fakes/TestApplication.h"
#include "platform/NavigationController.h"
#include "platform/SideMenuContainer.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

using Log = std::vector<std::string>;

// Qt carries out deleteLater from a running event loop, which these tests do not enter, so the
// pending delete events are delivered by hand.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class NavigationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    // The tests hand a screen made here to a controller or container and do not delete it
    // themselves.
    RecordingScreen *screen(const char *name) { return new RecordingScreen(QString::fromLatin1(name), log); }

    // Must stay above window, whose initialiser uses it: members are built in the order of their
    // declaration.
    ManualMainQueue queue;
    Log log;
    Window window { queue };
};

TEST_F(NavigationTest, AShownRootAppearsWillThenDidAfterTheCurrentEvent)
{
    window.makeKeyAndVisible();
    auto *nav = new NavigationController(screen("home"));
    auto *container = new SideMenuContainer(nav, screen("menu"));

    window.setRootViewController(container);
    // The side menu loads with its container, but opening it later is no appearance.
    EXPECT_EQ(log, (Log { "menu:didLoad", "home:didLoad", "home:willAppear" }));

    // The second half of the appearance is posted to the queue, so it is missing until this drain.
    queue.drain();
    EXPECT_EQ(log.back(), "home:didAppear");

    log.clear();
    container->showLeftView(true);
    container->hideLeftView(true);
    queue.drain();
    EXPECT_TRUE(log.empty());
}

TEST_F(NavigationTest, NothingAppearsBeforeTheWindowIsShown)
{
    window.setRootViewController(new NavigationController(screen("home")));
    // Draining rules out calls that were merely posted: even didLoad has to wait for the window.
    queue.drain();
    EXPECT_TRUE(log.empty());

    window.makeKeyAndVisible();
    queue.drain();
    EXPECT_EQ(log, (Log { "home:didLoad", "home:willAppear", "home:didAppear" }));
}

TEST_F(NavigationTest, PushAndPopMoveAppearanceAndReleaseThePoppedScreen)
{
    window.makeKeyAndVisible();
    auto *nav = new NavigationController(screen("home"));
    window.setRootViewController(nav);
    queue.drain();
    // Drops the root's own appearance, so that the log below holds the push alone.
    log.clear();

    auto *theme = screen("theme");
    nav->pushViewController(theme, true);
    queue.drain();
    EXPECT_EQ(log,
        (Log { "home:willDisappear", "theme:didLoad", "theme:willAppear", "home:didDisappear", "theme:didAppear" }));
    EXPECT_EQ(nav->visibleViewController(), theme);

    log.clear();
    // A QPointer turns null when its object is destroyed, so the release can be watched without
    // owning the screen.
    QPointer<ScreenController> popped = theme;
    EXPECT_TRUE(nav->popViewController(true));
    queue.drain();
    EXPECT_EQ(log, (Log { "theme:willDisappear", "home:willAppear", "theme:didDisappear", "home:didAppear" }));
    EXPECT_FALSE(nav->popViewController(true)) << "the root stays";

    // The popped screen outlives the view's pop animation, then goes.
    processDeferredDeletes();
    EXPECT_TRUE(popped);
    queue.advance(NavigationController::poppedReleaseSeconds);
    processDeferredDeletes();
    EXPECT_FALSE(popped);
}

TEST_F(NavigationTest, APoppedScreenThatAViewStillShowsGoesOnlyWithThatView)
{
    window.makeKeyAndVisible();
    auto *nav = new NavigationController(screen("home"));
    window.setRootViewController(nav);
    QPointer<ScreenController> popped = screen("theme");
    nav->pushViewController(popped, false);
    queue.drain();
    // From here until viewDetached the release delay alone must not delete the screen.
    popped->viewAttached();

    ASSERT_TRUE(nav->popViewController(true));
    queue.advance(NavigationController::poppedReleaseSeconds);
    processDeferredDeletes();
    EXPECT_TRUE(popped) << "its view still slides it out";
    popped->viewDetached();
    processDeferredDeletes();
    EXPECT_FALSE(popped);
}

TEST_F(NavigationTest, ReplacingTheRootReleasesTheOldOneAfterItsCrossDissolve)
{
    window.makeKeyAndVisible();
    QPointer<ScreenController> first = new NavigationController(screen("first"));
    window.setRootViewController(first);
    window.setRootViewController(new NavigationController(screen("second")));
    window.transitionCrossDissolve(Window::crossDissolveSeconds);

    // Stops just short of 0.3 s; the next step of 0.01 reaches it, and the old root must then be
    // gone.
    queue.advance(0.29);
    processDeferredDeletes();
    EXPECT_TRUE(first) << "still fading out";
    queue.advance(0.01);
    processDeferredDeletes();
    EXPECT_FALSE(first);
}

TEST_F(NavigationTest, FindsTheContainerFromAnyScreenInsideIt)
{
    auto *home = screen("home");
    auto *menu = screen("menu");
    auto *nav = new NavigationController(home);
    SideMenuContainer container(nav, menu);
    // Pushed after the container was built, so the lookup cannot rest on links made only at
    // construction.
    auto *pushed = screen("theme");
    nav->pushViewController(pushed, false);
    RecordingScreen outside(QStringLiteral("outside"), log);

    EXPECT_EQ(SideMenuContainer::find(home), &container);
    EXPECT_EQ(SideMenuContainer::find(menu), &container);
    EXPECT_EQ(SideMenuContainer::find(pushed), &container);
    EXPECT_EQ(SideMenuContainer::find(&outside), nullptr);
    EXPECT_EQ(SideMenuContainer::find(nullptr), nullptr);
}

TEST_F(NavigationTest, APanelWithoutAMenuNeverOpens)
{
    SideMenuContainer container(new NavigationController(screen("home")), nullptr);
    container.showLeftView(true);
    EXPECT_FALSE(container.isLeftPanelShown());
}

} // namespace
} // namespace corvella::testing
