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

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

using Log = std::vector<std::string>;

// A home screen that, like the real one, listens for quick actions once it appears.
class ListeningHome final : public ScreenController
{
public:
    ListeningHome(NotificationCenter &center, Log &log)
        : ScreenController(QStringLiteral("HomeVC"))
        , m_center(center)
        , m_log(log)
    { }
    ~ListeningHome() override { m_center.removeObserver(this); }

    void viewDidAppear() override
    {
        m_log.push_back("home:didAppear");
        m_center.addObserver(this, QString::fromLatin1(notifications::shortCutType), [this](const QVariantMap &info) {
            m_log.push_back("home:shortCutType=" + info.value(QStringLiteral("shortCutType")).toString().toStdString());
        });
    }

private:
    NotificationCenter &m_center;
    Log &m_log;
};

class SceneDelegateTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        platform.catalogue.registerScreen(QStringLiteral("HomeVC"),
            [this](const PlatformServices &) { return new ListeningHome(platform.notifications, log); });
        platform.catalogue.registerScreen(QStringLiteral("LeftmenuVC"),
            [this](const PlatformServices &) { return new RecordingScreen(QStringLiteral("LeftmenuVC"), log); });
        platform.window.setRootViewController(new RecordingScreen(QStringLiteral("ViewController"), log));
        scene.window = &platform.window;
        // Shortcut posts observed from outside any screen.
        platform.notifications.addObserver(
            this, QString::fromLatin1(notifications::shortCutType), [this](const QVariantMap &info) {
                posted.append(info.value(QStringLiteral("shortCutType")).toString());
                postedInfo = info;
            });
    }

    void TearDown() override { platform.notifications.removeObserver(this); }

    void connect(std::optional<QString> shortcut = std::nullopt)
    {
        scene.willConnect(true, SceneDelegate::ConnectionOptions { std::move(shortcut) });
        platform.window.makeKeyAndVisible();
    }

    [[nodiscard]] SideMenuContainer *container() const
    {
        return qobject_cast<SideMenuContainer *>(platform.window.rootViewController());
    }

    FakePlatform platform;
    Log log;
    int fetches = 0;
    HomeRoot homeRoot { platform.services };
    SceneDelegate scene { { platform.mainQueue, platform.notifications, platform.settings, [this] { ++fetches; },
        homeRoot } };
    QStringList posted;
    QVariantMap postedInfo;
};

TEST_F(SceneDelegateTest, AFreshInstallationKeepsTheOnboardingAndStartsTheFetch)
{
    connect(QStringLiteral("theme"));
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
    platform.mainQueue.advance(0.01);
    EXPECT_EQ(log, (Log { "LeftmenuVC:didLoad", "home:didAppear", "home:shortCutType=theme" }));
}

TEST_F(SceneDelegateTest, WithoutAWindowNothingIsInstalledButTheQuickActionStillGoes)
{
    platform.settings.setBool(true, keys::isWelcom);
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
    platform.mainQueue.advance(1.0);

    std::optional<bool> completion;
    scene.performActionForShortcutItem(
        QString::fromLatin1(GetParam().type), [&](bool handled) { completion = handled; });
    EXPECT_EQ(completion, GetParam().handled);
    platform.mainQueue.advance(0.29);
    EXPECT_TRUE(posted.isEmpty());
    platform.mainQueue.advance(0.01);
    EXPECT_EQ(posted, QStringList { QString::fromLatin1(GetParam().type) });
    EXPECT_EQ(postedInfo.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(SceneDelegate, QuickActionWhileRunning,
    ::testing::Values(ShortcutRow { "Theme", "theme", true }, ShortcutRow { "Bugs", "bugs", true },
        ShortcutRow { "Remove", "remove", false }, ShortcutRow { "CaseMatters", "Theme", false }),
    RowName {});

struct WidthRow
{
    const char *name;
    double windowWidth;
    double leftWidth;
};

class LeftPanelWidth : public SceneDelegateTest, public ::testing::WithParamInterface<WidthRow>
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

INSTANTIATE_TEST_SUITE_P(HomeRoot, LeftPanelWidth,
    ::testing::Values(WidthRow { "Phone390", 390, 350 }, WidthRow { "Phone375", 375, 335 },
        WidthRow { "PhoneWidest699", 699, 659 }, WidthRow { "PadNarrowest700", 700, 350 },
        WidthRow { "Pad768", 768, 384 }, WidthRow { "Pad1024", 1024, 512 }),
    RowName {});

TEST_F(SceneDelegateTest, ThePanelFollowsTheWindowAndEachInstallBuildsFreshScreens)
{
    platform.window.makeKeyAndVisible();
    homeRoot.setHomeRoot();
    QPointer<SideMenuContainer> first = container();
    ASSERT_TRUE(first);
    QPointer<ScreenController> firstHome = first->centerController()->topViewController();
    EXPECT_DOUBLE_EQ(first->leftViewWidth(), 350);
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
    PlatformServices withoutScreens { services.mainQueue, services.notifications, services.settings, services.windows,
        empty, services.presenter, services.urlOpener, services.reviewPrompt, services.quickActions,
        services.appServices, services.userNotifications, services.consent, services.device, services.mail,
        services.setHomeRoot };
    HomeRoot(withoutScreens).setHomeRoot();
    EXPECT_EQ(platform.window.rootViewController()->identifier(), QStringLiteral("ViewController"));
}

} // namespace
} // namespace corvella::testing
