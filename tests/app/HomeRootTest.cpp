/*
 * Checks which page a window gets first and how the home root, a side menu container around the
 * calculator, is built and replaced. The screens are recording fakes made by a catalogue, so the
 * tests can follow both the order in which screens are made and the events they receive. Time
 * stands still until a test advances the platform's main queue, so what follows a cross dissolve
 * has to be waited for explicitly. setHomeRoot works on the key window, which is why tests that
 * call it directly make the window key first.
 */
#include "app/HomeRoot.h"
#include "common/RowName.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"
#include "fakes/RecordingScreen.h"
#include "fakes/TestApplication.h"
#include "platform/NavigationController.h"
#include "platform/SideMenuContainer.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <optional>

namespace corvella::testing {
namespace {

using Log = std::vector<std::string>;

class HomeRootTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        // The factories note the name at the moment they run, not when they are registered, so the
        // list of made screens shows which ones were really asked for. The name is captured by
        // value because the loop variable changes.
        for (const char *name : { screens::home, screens::leftMenu, screens::onboarding }) {
            platform.catalogue.registerScreen(QString::fromLatin1(name), [this, name](const PlatformServices &) {
                made.push_back(name);
                return new RecordingScreen(QString::fromLatin1(name), log);
            });
        }
    }

    // Null both when the window has no root and when its root is another kind of controller, so a
    // null answer means that no home root is installed.
    [[nodiscard]] SideMenuContainer *container() const
    {
        return qobject_cast<SideMenuContainer *>(platform.window.rootViewController());
    }

    FakePlatform platform;
    Log log;
    // The screens made, in order.
    Log made;
    // Declared after the platform whose services it takes, as members are initialized in the order
    // of their declaration.
    HomeRoot homeRoot { platform.services };
};

struct FirstPageRow
{
    const char *name;
    // Empty leaves the key out of the settings, which is a different case from a stored false.
    std::optional<bool> isWelcom;
    bool calculator;
};

class FirstPage : public HomeRootTest, public ::testing::WithParamInterface<FirstPageRow>
{
};

TEST_P(FirstPage, IsTheCalculatorOnlyOnceTheOnboardingWasFinished)
{
    if (GetParam().isWelcom)
        platform.settings.setBool(*GetParam().isWelcom, keys::isWelcom);
    homeRoot.showFirstPage(&platform.window);

    EXPECT_TRUE(platform.window.isKeyWindow());
    if (!GetParam().calculator) {
        EXPECT_EQ(platform.window.rootViewController()->identifier(), QStringLiteral("Onboarding"));
        // The list must hold this single name: neither the calculator nor the side menu may be
        // made while the onboarding shows.
        EXPECT_EQ(made, Log { "Onboarding" });
        return;
    }
    SideMenuContainer *root = container();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->centerController()->topViewController()->identifier(), QStringLiteral("Calculator"));
    EXPECT_TRUE(root->centerController()->isNavigationBarHidden());
    ASSERT_NE(root->leftController(), nullptr);
    EXPECT_EQ(root->leftController()->identifier(), QStringLiteral("SideMenu"));
    EXPECT_FALSE(root->isLeftPanelShown());
    EXPECT_EQ(made, (Log { "Calculator", "SideMenu" })) << "the onboarding is made only when it shows";
    // The appearance events are compared after the cross dissolve has run its full length on the
    // manual queue.
    platform.mainQueue.advance(Window::crossDissolveSeconds);
    // The order of loading is not the order of making: the calculator is made first, yet the side
    // menu loads first. The menu gets no appearance events, since its panel is closed.
    EXPECT_EQ(log, (Log { "SideMenu:didLoad", "Calculator:didLoad", "Calculator:willAppear", "Calculator:didAppear" }));
}

INSTANTIATE_TEST_SUITE_P(HomeRoot, FirstPage,
    ::testing::Values(FirstPageRow { "FreshProfile", std::nullopt, false },
        FirstPageRow { "OnboardingUnfinished", false, false }, FirstPageRow { "Returning", true, true }),
    RowName {});

struct WidthRow
{
    const char *name;
    double windowWidth;
    double leftWidth;
};

class LeftPanelWidth : public HomeRootTest, public ::testing::WithParamInterface<WidthRow>
{
};

// Through the installation: the window's width chooses the layout, and the
// layout the panel's share of the window.
TEST_P(LeftPanelWidth, IsTheWindowLessFortyOnPhonesAndHalfOnPads)
{
    platform.window.resize(GetParam().windowWidth, 800);
    platform.window.makeKeyAndVisible();
    homeRoot.setHomeRoot();
    ASSERT_NE(container(), nullptr);
    EXPECT_DOUBLE_EQ(container()->leftViewWidth(), GetParam().leftWidth);
}

// The rows at 699 and 700 hold the border between the layouts: 699 - 40 = 659 on the phone side,
// 700 / 2 = 350 on the pad side. A phone of 390 also comes to 350, so that number alone doesn't
// tell the layouts apart.
INSTANTIATE_TEST_SUITE_P(HomeRoot, LeftPanelWidth,
    ::testing::Values(WidthRow { "Phone390", 390, 350 }, WidthRow { "Phone375", 375, 335 },
        WidthRow { "PhoneWidest699", 699, 659 }, WidthRow { "PadNarrowest700", 700, 350 },
        WidthRow { "Pad768", 768, 384 }, WidthRow { "Pad1024", 1024, 512 }),
    RowName {});

TEST_F(HomeRootTest, ThePanelFollowsTheWindowAndEachInstallBuildsFreshScreens)
{
    platform.window.makeKeyAndVisible();
    homeRoot.setHomeRoot();
    // Guarded pointers, here and for the home screen below, so the test can see the old objects
    // die after the second installation.
    QPointer<SideMenuContainer> first = container();
    ASSERT_TRUE(first);
    QPointer<ScreenController> firstHome = first->centerController()->topViewController();
    EXPECT_DOUBLE_EQ(first->leftViewWidth(), 350);
    // The width is read from the container installed before the resize, so it has to follow the
    // window without a new installation: 600 - 40 = 560.
    platform.window.resize(600, 800);
    EXPECT_DOUBLE_EQ(first->leftViewWidth(), 560);
    // Into the pad layout and back.
    platform.window.resize(800, 800);
    EXPECT_DOUBLE_EQ(first->leftViewWidth(), 400);
    platform.window.resize(600, 800);
    EXPECT_DOUBLE_EQ(first->leftViewWidth(), 560);

    homeRoot.setHomeRoot();
    ASSERT_NE(container(), first.data());
    EXPECT_NE(container()->centerController()->topViewController(), firstHome.data());
    platform.mainQueue.advance(Window::crossDissolveSeconds);
    // Deferred deletion needs an event loop, and none runs in this test. The posted deletes are
    // delivered by hand, after the dissolve is over, so that the old container and its calculator
    // are gone when they are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstHome);
}

TEST_F(HomeRootTest, NoKeyWindowOrNoHomeScreenLeavesTheRootAlone)
{
    // Gives the window a recognizable root, so that leaving it alone can be told from replacing it
    // or clearing it.
    platform.window.setRootViewController(new RecordingScreen(QStringLiteral("Onboarding"), log));
    homeRoot.setHomeRoot(); // the window was never made key
    EXPECT_EQ(container(), nullptr);

    platform.window.makeKeyAndVisible();
    ScreenCatalogue empty;
    PlatformServices services = platform.services;
    // The same services with an empty catalogue in place of the full one. The initializers go by
    // position, so this list has to keep the order of the members of PlatformServices.
    PlatformServices withoutScreens { services.mainQueue, services.theme, services.settings, services.windows, empty,
        services.presenter, services.urlOpener, services.reviewPrompt, services.quickActions, services.appServices,
        services.userNotifications, services.device, services.mail, services.setHomeRoot };
    HomeRoot(withoutScreens).setHomeRoot();
    EXPECT_EQ(platform.window.rootViewController()->identifier(), QStringLiteral("Onboarding"));
}

TEST_F(HomeRootTest, AReturningUserWhoseCalculatorCannotBeMadeStillGetsAPage)
{
    platform.settings.setBool(true, keys::isWelcom);
    ScreenCatalogue onlyOnboarding;
    // With the onboarding as the single registered screen, the calculator asked for by the stored
    // true can't be made. The window must then fall back to the onboarding and still become key,
    // not stay without a page.
    onlyOnboarding.registerScreen(QStringLiteral("Onboarding"),
        [this](const PlatformServices &) { return new RecordingScreen(QStringLiteral("Onboarding"), log); });
    PlatformServices services = platform.services;
    PlatformServices withoutCalculator { services.mainQueue, services.theme, services.settings, services.windows,
        onlyOnboarding, services.presenter, services.urlOpener, services.reviewPrompt, services.quickActions,
        services.appServices, services.userNotifications, services.device, services.mail, services.setHomeRoot };
    HomeRoot(withoutCalculator).showFirstPage(&platform.window);
    ASSERT_NE(platform.window.rootViewController(), nullptr);
    EXPECT_EQ(platform.window.rootViewController()->identifier(), QStringLiteral("Onboarding"));
    EXPECT_TRUE(platform.window.isKeyWindow());
}

} // namespace
} // namespace corvella::testing
