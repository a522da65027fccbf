#include "app/AppDelegate.h"
#include "common/RowName.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

class AppDelegateTest : public ::testing::Test
{
protected:
    FakePlatform platform;
    AppDelegate delegate { { platform.appServices, platform.userNotifications, platform.quickActions,
        platform.settings } };
};

TEST_F(AppDelegateTest, AFreshLaunchConfiguresFirstSeedsAndInstallsNoQuickActions)
{
    EXPECT_TRUE(delegate.didFinishLaunching());

    EXPECT_EQ(platform.appServices.calls,
        (QStringList { QStringLiteral("configure"), QStringLiteral("tokenHandler"), QStringLiteral("badge") }));
    EXPECT_EQ(platform.userNotifications.delegate, &delegate);
    EXPECT_EQ(platform.appServices.badge, 0);
    EXPECT_EQ(platform.settings.valueForKey(keys::bgColor), SettingValue(std::int64_t { 0 }));
    EXPECT_EQ(platform.settings.stringForKey(keys::btnColor), "white");
    EXPECT_EQ(platform.settings.integerForKey(keys::maxTip), 30);
    EXPECT_EQ(platform.settings.integerForKey(keys::maxPerson), 30);
    EXPECT_EQ(platform.quickActions.installs, 0);
}

TEST_F(AppDelegateTest, AReturningStoreKeepsItsValues)
{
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

struct TokenRow
{
    const char *name;
    std::optional<QString> token;
    std::string stored;
};

class RegistrationToken : public AppDelegateTest, public ::testing::WithParamInterface<TokenRow>
{
};

TEST_P(RegistrationToken, IsStoredAsTheLatestText)
{
    platform.settings.setValue("older", keys::fcmToken);
    delegate.didFinishLaunching();
    platform.appServices.tokenHandler(GetParam().token);
    EXPECT_EQ(platform.settings.valueForKey(keys::fcmToken), SettingValue(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(AppDelegate, RegistrationToken,
    ::testing::Values(TokenRow { "Present", QStringLiteral("dGhpc2lzYXRva2Vu:APA91"), "dGhpc2lzYXRva2Vu:APA91" },
        TokenRow { "Absent", std::nullopt, "" }),
    RowName {});

// The registration callback's log line, captured as the process would write it.
struct TokenLogRow
{
    const char *name;
    const char *token;
    const char *logged;
};

class RegistrationTokenLog : public AppDelegateTest, public ::testing::WithParamInterface<TokenLogRow>
{
protected:
    static void capture(QtMsgType, const QMessageLogContext &, const QString &message) { s_log.append(message); }
    static inline QStringList s_log;
};

TEST_P(RegistrationTokenLog, ShowsTheLengthAndAtMostHalfTheToken)
{
    delegate.didFinishLaunching();
    s_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    platform.appServices.tokenHandler(QString::fromLatin1(GetParam().token));
    qInstallMessageHandler(previous);
    EXPECT_EQ(s_log,
        QStringList { QStringLiteral("Push messaging registration token ") + QString::fromLatin1(GetParam().logged) });
}

INSTANTIATE_TEST_SUITE_P(AppDelegate, RegistrationTokenLog,
    ::testing::Values(TokenLogRow { "Long", "abcdefSECRETSECRETSECRET", R"(24 characters, starting "abcdef")" },
        TokenLogRow { "TwelveShowsSix", "abcdefSECRET", R"(12 characters, starting "abcdef")" },
        TokenLogRow { "SixShowsThree", "abcSIX", R"(6 characters, starting "abc")" },
        TokenLogRow { "FiveShowsTwo", "abSIX", R"(5 characters, starting "ab")" },
        TokenLogRow { "OneShowsNothing", "S", "1 character" }, TokenLogRow { "Empty", "", "0 characters" }),
    RowName {});

TEST_F(AppDelegateTest, AForegroundNotificationShowsAsAlertWithSoundAndBadge)
{
    delegate.didFinishLaunching();
    platform.userNotifications.deliver(
        { QStringLiteral("Hi"), QStringLiteral("there"), { { QStringLiteral("k"), 1 } } });
    EXPECT_EQ(platform.userNotifications.lastPresentation, 7);
}

TEST_F(AppDelegateTest, TheDevicePushTokenGoesToThePushServiceUnchanged)
{
    const QByteArray token("\x01\x02\xff", 3);
    delegate.didRegisterForRemoteNotifications(token);
    EXPECT_EQ(platform.appServices.pushToken, token);
    EXPECT_EQ(AppDelegate::configurationForConnectingScene(), QStringLiteral("Default Configuration"));
}

} // namespace
} // namespace corvella::testing
