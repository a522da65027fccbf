/*
 * Runs the launch step of the app on a fake platform and checks what it leaves in the settings,
 * the app services and the quick actions. The launch tests first bring the settings into a state,
 * then call didFinishLaunching, then read the fakes. The fixture is built anew for every test, so
 * no setting carries over from one launch to the next.
 */
#include "app/AppDelegate.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

class AppDelegateTest : public ::testing::Test
{
protected:
    FakePlatform platform;
    // Declared after the platform because members are initialized in order and this initializer
    // reads three of the platform's fakes.
    AppDelegate delegate { { platform.appServices, platform.quickActions, platform.settings } };
};

TEST_F(AppDelegateTest, AFreshLaunchConfiguresFirstSeedsAndInstallsNoQuickActions)
{
    EXPECT_TRUE(delegate.didFinishLaunching());

    EXPECT_EQ(platform.appServices.calls, QStringList { QStringLiteral("configure") });
    // Compared as the stored value, not through an integer read, so the seed itself has to be
    // there as a 64-bit zero.
    EXPECT_EQ(platform.settings.valueForKey(keys::bgColor), SettingValue(std::int64_t { 0 }));
    EXPECT_EQ(platform.settings.stringForKey(keys::btnColor), "white");
    EXPECT_EQ(platform.settings.integerForKey(keys::maxTip), 30);
    EXPECT_EQ(platform.settings.integerForKey(keys::maxPerson), 30);
    EXPECT_EQ(platform.quickActions.installs, 0);
}

TEST_F(AppDelegateTest, AReturningStoreKeepsItsValues)
{
    // These four values differ from the seeds of a fresh launch (0, white, 30 and 30), so a launch
    // that wrote its seeds over them would show here.
    platform.settings.setInteger(7, keys::bgColor);
    platform.settings.setValue("FBB03B", keys::btnColor);
    platform.settings.setInteger(55, keys::maxTip);
    platform.settings.setInteger(120, keys::maxPerson);
    platform.settings.setBool(true, keys::isWelcom);

    delegate.didFinishLaunching();

    EXPECT_EQ(platform.settings.integerForKey(keys::bgColor), 7);
    EXPECT_EQ(platform.settings.stringForKey(keys::btnColor), "FBB03B");
    EXPECT_EQ(platform.settings.integerForKey(keys::maxTip), 55);
    EXPECT_EQ(platform.settings.integerForKey(keys::maxPerson), 120);
    EXPECT_EQ(platform.quickActions.installs, 1);
}

TEST_F(AppDelegateTest, IsWelcomPresentButFalseStillInstallsTheQuickActionsInOrder)
{
    // It is the key's presence that counts, not its value: without the key a fresh launch installs
    // nothing, while a stored false is enough to install.
    platform.settings.setBool(false, keys::isWelcom);
    delegate.didFinishLaunching();

    const std::vector<QuickActionItem> expected {
        { QStringLiteral("theme"), QStringLiteral("Change Theme"), {} },
        { QStringLiteral("bugs"), QStringLiteral("\u26A0\uFE0F Bugs or any issues?"),
            QStringLiteral("Let us know here!") },
        { QStringLiteral("remove"), QString::fromUtf8("\xF0\x9F\x98\xA7 Don't remove our app!"),
            QStringLiteral("Give us second chance!") },
    };
    EXPECT_EQ(platform.quickActions.items, expected);
}

TEST_F(AppDelegateTest, TheSceneConnectsWithTheDefaultConfiguration)
{
    EXPECT_EQ(AppDelegate::configurationForConnectingScene(), QStringLiteral("Default Configuration"));
}

} // namespace
} // namespace corvella::testing
