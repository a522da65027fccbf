/*
 * Follows a scene from its connection to the page it shows, and a quick action from the system to
 * the moment it falls due. The delegate works on a fake window that already has a root, a manual
 * queue and a counter for the fetch; a stored isWelcom decides whether the home root is installed.
 * Screen events and due quick actions go into one log, so their order can be compared. The later
 * tests call the home root directly and check the panel width and the replacement of screens.
 */
#include "app/SceneDelegate.h"
#include "app/AppConstants.h"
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

#include <algorithm>

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

using Log = std::vector<std::string>;

class SceneDelegateTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        platform.catalogue.registerScreen(QStringLiteral("HomeVC"),
            [this](const PlatformServices &) { return new RecordingScreen(QStringLiteral("HomeVC"), log); });
        platform.catalogue.registerScreen(QStringLiteral("LeftmenuVC"),
            [this](const PlatformServices &) { return new RecordingScreen(QStringLiteral("LeftmenuVC"), log); });
        // The root that is in place before the scene connects. Tests that expect no installation
        // look for this identifier afterwards.
        platform.window.setRootViewController(new RecordingScreen(QStringLiteral("ViewController"), log));
        scene.window = &platform.window;
        // The quick actions as they fall due, in the order of the screens' events.
        QObject::connect(&scene, &SceneDelegate::quickActionDue, [this](const QString &type) {
            // Kept twice: the list answers which actions fell due, the log where they came among
            // the screens' events.
            posted.append(type);
            log.push_back("quickActionDue=" + type.toStdString());
        });
    }

    // Connects as a window scene and then makes the window key. Without an argument the scene
    // starts with no quick action.
    void connect(std::optional<QString> shortcut = std::nullopt)
    {
        scene.willConnect(true, SceneDelegate::ConnectionOptions { std::move(shortcut) });
        platform.window.makeKeyAndVisible();
    }

    // Null when the root is missing or is not a side menu container, so it also serves to check
    // that nothing was installed.
    [[nodiscard]] SideMenuContainer *container() const
    {
        return qobject_cast<SideMenuContainer *>(platform.window.rootViewController());
    }

    FakePlatform platform;
    Log log;
    int fetches = 0;
    HomeRoot homeRoot { platform.services };
    // Comes after everything its initializer refers to, because members are initialized in
    // declaration order. The fetch is replaced by a counter, which shows how often the scene
    // starts it.
    SceneDelegate scene { { platform.mainQueue, platform.settings, [this] { ++fetches; }, homeRoot, false } };
    QStringList posted;
};

TEST_F(SceneDelegateTest, AFreshInstallationKeepsTheOnboardingAndStartsTheFetch)
{
    connect(QStringLiteral("theme"));
    // One second is well past the delay of 0.3, so an empty list means that the action was
    // dropped, not that it is still on its way.
    platform.mainQueue.advance(1.0);

    EXPECT_EQ(platform.window.rootViewController()->identifier(), QStringLiteral("ViewController"));
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(posted.isEmpty()) << "a quick action is ignored before the calculator was shown";
}

TEST_F(SceneDelegateTest, AReturningUserGetsTheContainerAroundTheHomeScreen)
{
    platform.settings.setBool(true, keys::isWelcom);
    connect();

    SideMenuContainer *root = container();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->centerController()->topViewController()->identifier(), QStringLiteral("HomeVC"));
    EXPECT_TRUE(root->centerController()->isNavigationBarHidden());
    ASSERT_NE(root->leftController(), nullptr);
    EXPECT_EQ(root->leftController()->identifier(), QStringLiteral("LeftmenuVC"));
    EXPECT_FALSE(root->isLeftPanelShown());
    EXPECT_EQ(fetches, 1);
}

TEST_F(SceneDelegateTest, ASceneThatIsNotAWindowSceneGetsNothing)
{
    // With isWelcom stored, a window scene would get the container, the fetch and the quick
    // action. That none of them comes is therefore due to the scene's kind alone.
    platform.settings.setBool(true, keys::isWelcom);
    scene.willConnect(false, SceneDelegate::ConnectionOptions { QStringLiteral("bugs") });
    platform.mainQueue.advance(1.0);
    EXPECT_EQ(platform.window.rootViewController()->identifier(), QStringLiteral("ViewController"));
    EXPECT_EQ(fetches, 0);
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(SceneDelegateTest, AColdStartQuickActionReachesTheHomeScreenAfterItFirstAppears)
{
    platform.settings.setBool(true, keys::isWelcom);
    connect(QStringLiteral("theme"));

    platform.mainQueue.advance(0.29);
    EXPECT_TRUE(posted.isEmpty());
    // Brings the queue to 0.3 seconds in all, the moment the action is due; 0.29 was still too
    // early.
    platform.mainQueue.advance(0.01);
    const auto appeared = std::find(log.begin(), log.end(), "HomeVC:didAppear");
    const auto due = std::find(log.begin(), log.end(), "quickActionDue=theme");
    ASSERT_NE(due, log.end());
    // This also covers an appearance that is missing from the log: the search would then give the
    // end, which does not lie before the quick action, and the check would fail.
    EXPECT_LT(appeared, due) << "the home screen has appeared by the time the quick action falls due";
    // The quick action has to be the last entry, so no screen event may follow it.
    EXPECT_EQ(due + 1, log.end());
}

TEST_F(SceneDelegateTest, WithoutAWindowNothingIsInstalledButTheQuickActionStillGoes)
{
    platform.settings.setBool(true, keys::isWelcom);
    // Takes the window from the delegate but not from the platform, whose window keeps its old
    // root. The container can therefore still be looked for there.
    scene.window = nullptr;
    scene.willConnect(true, SceneDelegate::ConnectionOptions { QStringLiteral("bugs") });
    platform.mainQueue.advance(0.3);
    EXPECT_EQ(container(), nullptr);
    EXPECT_EQ(posted, QStringList { QStringLiteral("bugs") });
}

struct ShortcutRow
{
    const char *name;
    const char *type;
    bool handled;
};

class QuickActionWhileRunning : public SceneDelegateTest, public ::testing::WithParamInterface<ShortcutRow>
{
};

TEST_P(QuickActionWhileRunning, IsPostedAfterThreeTenthsWhateverTheResult)
{
    platform.settings.setBool(true, keys::isWelcom);
    connect();
    // Lets the start run out first, so that what is posted below can come from the shortcut alone.
    platform.mainQueue.advance(1.0);

    // Starts empty so that a completion that was not called differs from one called with false; an
    // empty optional is not equal to false.
    std::optional<bool> completion;
    scene.performActionForShortcutItem(
        QString::fromLatin1(GetParam().type), [&](bool handled) { completion = handled; });
    // Checked before the queue moves on: the system gets its answer at once, while the action
    // itself waits three tenths.
    EXPECT_EQ(completion, GetParam().handled);
    platform.mainQueue.advance(0.29);
    EXPECT_TRUE(posted.isEmpty());
    platform.mainQueue.advance(0.01);
    EXPECT_EQ(posted, QStringList { QString::fromLatin1(GetParam().type) });
}

// The two rows answered with false are posted all the same, so the completion's result must not
// decide about the delivery.
INSTANTIATE_TEST_SUITE_P(SceneDelegate, QuickActionWhileRunning,
    ::testing::Values(ShortcutRow { "Theme", "theme", true }, ShortcutRow { "Bugs", "bugs", true },
        ShortcutRow { "Remove", "remove", false }, ShortcutRow { "CaseMatters", "Theme", false }),
    RowName {});

struct WidthRow
{
    const char *name;
    double windowWidth;
    bool pad;
    double leftWidth;
};

class LeftPanelWidth : public SceneDelegateTest, public ::testing::WithParamInterface<WidthRow>
{
};

// Through the installation, as the device's pad flag reaches it.
TEST_P(LeftPanelWidth, IsTheWindowLessFortyOnPhonesAndHalfOnPads)
{
    // The flag and the width are set before the installation, so the container gets its first
    // width from them.
    platform.device.pad = GetParam().pad;
    platform.window.resize(GetParam().windowWidth, 800);
    platform.window.makeKeyAndVisible();
    homeRoot.setHomeRoot();
    ASSERT_NE(container(), nullptr);
    EXPECT_DOUBLE_EQ(container()->leftViewWidth(), GetParam().leftWidth);
}

// Phones give 390 - 40 = 350 and 375 - 40 = 335; pads give 1024 / 2 = 512 and 768 / 2 = 384.
INSTANTIATE_TEST_SUITE_P(HomeRoot, LeftPanelWidth,
    ::testing::Values(WidthRow { "Phone390", 390, false, 350 }, WidthRow { "Phone375", 375, false, 335 },
        WidthRow { "Pad1024", 1024, true, 512 }, WidthRow { "Pad768", 768, true, 384 }),
    RowName {});

TEST_F(SceneDelegateTest, ThePanelFollowsTheWindowAndEachInstallBuildsFreshScreens)
{
    platform.window.makeKeyAndVisible();
    homeRoot.setHomeRoot();
    QPointer<SideMenuContainer> first = container();
    ASSERT_TRUE(first);
    QPointer<ScreenController> firstHome = first->centerController()->topViewController();
    EXPECT_DOUBLE_EQ(first->leftViewWidth(), 350);
    // The installed container has to take up the new width by itself, 600 - 40 = 560, with no
    // second installation in between.
    platform.window.resize(600, 800);
    EXPECT_DOUBLE_EQ(first->leftViewWidth(), 560);

    homeRoot.setHomeRoot();
    ASSERT_NE(container(), first.data());
    // A new container is not enough: the home screen inside it must be new as well, not the old
    // one moved over.
    EXPECT_NE(container()->centerController()->topViewController(), firstHome.data());
    platform.mainQueue.advance(Window::crossDissolveSeconds);
    // No event loop runs here, so the deletes that were put off are carried out by hand once the
    // dissolve has ended. Without this the guarded pointers could still hold the old objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstHome);
}

TEST_F(SceneDelegateTest, NoKeyWindowOrNoHomeScreenLeavesTheRootAlone)
{
    homeRoot.setHomeRoot(); // the window was never made key
    EXPECT_EQ(container(), nullptr);

    platform.window.makeKeyAndVisible();
    ScreenCatalogue empty;
    PlatformServices services = platform.services;
    // Takes over the other services and swaps in the empty catalogue. The order is that of the
    // members, as the values are assigned by position.
    PlatformServices withoutScreens { services.mainQueue, services.theme, services.settings, services.windows, empty,
        services.presenter, services.urlOpener, services.reviewPrompt, services.quickActions, services.appServices,
        services.userNotifications, services.device, services.mail, services.setHomeRoot };
    HomeRoot(withoutScreens).setHomeRoot();
    // With a key window but no home screen to make, the installation has to give up before it
    // touches the root.
    EXPECT_EQ(platform.window.rootViewController()->identifier(), QStringLiteral("ViewController"));
}

} // namespace
} // namespace corvella::testing
