/*
 * Runs a launch through the shell, the first-frame gate and the remote configuration together, and
 * checks how the five-second guard and the document's answer affect the page on show. A page is
 * put up first, the fetch then waits behind the gate, and opening the gate lets the request out to
 * the held source. Time passes only when a test advances the main queue, so each test places the
 * answer before or after the guard. The last test stands apart and checks where the document's
 * address comes from.
 */
#include "app/LaunchRemoteConfig.h"

#include "HeldDocumentSource.h"
#include "ShellRig.h"
#include "app/AfterFirstFrame.h"
#include "core/SettingsKeys.h"
#include "corvella/BuildConfig.h"
#include "screens/home/Calculator.h"
#include "screens/onboarding/Onboarding.h"

#include <QPointer>
#include <QtGlobal>

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

constexpr auto demandsUpdate = R"({"force_update": "Yes", "ios_version": "2.0"})";

// A launch of the whole shell on fakes and the manual clock: the first page
// chosen as the app chooses it, the fetch started as the app starts it, and
// the remote configuration's transfer answering only when the test says so.
class LaunchGuard : public ::testing::Test
{
protected:
    // The first page, chosen as the app chooses it.
    void showFirstPage()
    {
        if (platform.settings.boolForKey(keys::isWelcom))
            rig.shell.showCalculator();
        else
            rig.shell.showOnboarding();
    }

    void launch(bool returning)
    {
        platform.settings.setBool(returning, keys::isWelcom);
        showFirstPage();
        remoteConfig.fetchRemoteConfig();
        firstFrame.open();
        // Runs the work that opening the gate released, so a test finds the request in `network`
        // as soon as launch returns.
        platform.mainQueue.drain();
    }

    [[nodiscard]] bool onboardingShown() const { return rig.shown<Onboarding>() != nullptr; }
    [[nodiscard]] bool homeShown() const { return rig.shown<Calculator>() != nullptr; }

    // The order of these members matters: `platform` refers into `rig`, `firstFrame` uses the
    // platform's queue, and `remoteConfig` is built on all of them. Being last, it is also
    // destroyed first, while the things it refers to still exist.
    ShellRig rig;
    FakePlatform &platform = rig.platform;
    HeldDocumentSource network;
    AfterFirstFrame firstFrame { platform.mainQueue };
    LaunchRemoteConfig remoteConfig { platform.services,
        { [this] { return rig.shell.showsPage(); }, [this] { rig.shell.showCalculator(); } }, firstFrame, &network };
};

// The transfer, and the guard with it, wait for the window's first frame,
// however long that takes; the guard's time counts from there.
TEST_F(LaunchGuard, TheFetchAndItsGuardStartAfterTheFirstFrame)
{
    showFirstPage();
    remoteConfig.fetchRemoteConfig();
    // A minute without a frame is far past the guard's five seconds, and still no request may have
    // gone out.
    platform.mainQueue.advance(60.0);
    EXPECT_TRUE(network.requested.empty());

    firstFrame.open();
    // This is 4.9 s after the frame but 64.9 s after the fetch was asked for, so the answer below
    // is in time only if the guard began with the frame.
    platform.mainQueue.advance(4.9);
    ASSERT_EQ(network.requested.size(), 1U);
    network.answer(demandsUpdate);
    platform.mainQueue.drain();
    EXPECT_EQ(platform.presenter.alerts.size(), 1U) << "answered within 5 s of the first frame";
}

TEST_F(LaunchGuard, FirstLaunchWithoutNetworkKeepsTheOnboardingUntilItsLastPage)
{
    launch(false);
    ASSERT_EQ(network.requested.size(), 1U);
    EXPECT_EQ(network.requested.front(), QUrl(QString::fromStdString(LaunchRemoteConfig::documentAddress())));
    platform.mainQueue.advance(5.0);
    EXPECT_TRUE(onboardingShown()) << "the guard ran out while the user reads the pages";

    network.answer(demandsUpdate); // too late
    platform.mainQueue.advance(1.0);
    EXPECT_TRUE(platform.presenter.alerts.empty());

    auto *pages = rig.shown<Onboarding>();
    ASSERT_NE(pages, nullptr);
    pages->buttonTapped(0);
    platform.mainQueue.advance(2.5);
    EXPECT_TRUE(homeShown()) << "the pages lead on to the calculator themselves";
    EXPECT_TRUE(platform.settings.boolForKey(keys::isIntro));
}

TEST_F(LaunchGuard, ReturningUserKeepsTheCalculatorTheGuardFindsInFront)
{
    launch(true);
    ASSERT_TRUE(homeShown());
    // A QPointer becomes null when its object is destroyed, so a calculator that was rebuilt is
    // noticed even if the new one landed at the same address.
    const QPointer<Calculator> shownAtConnection = rig.shown<Calculator>();
    platform.mainQueue.advance(5.0);
    EXPECT_FALSE(shownAtConnection.isNull());
    EXPECT_EQ(rig.shown<Calculator>(), shownAtConnection.data()) << "whatever the user typed meanwhile stays";
}

TEST_F(LaunchGuard, OnboardingFinishedBeforeTheGuardAsksForReviewAndIsNotRebuilt)
{
    launch(false);
    auto *pages = rig.shown<Onboarding>();
    ASSERT_NE(pages, nullptr);
    platform.mainQueue.advance(1.0);
    pages->buttonTapped(0);
    // The review request is due 0.3 s after the tap: none at 0.29 s, one after a further 0.01 s.
    // The 2.2 s that follow make 2.5 s since the tap, by when the calculator must be up. With the
    // second before the tap that is 3.5 s, still short of the guard.
    platform.mainQueue.advance(0.29);
    EXPECT_EQ(platform.reviewPrompt.requests, 0);
    platform.mainQueue.advance(0.01);
    EXPECT_EQ(platform.reviewPrompt.requests, 1);
    platform.mainQueue.advance(2.2);
    ASSERT_TRUE(homeShown());
    EXPECT_TRUE(platform.settings.boolForKey(keys::isIntro));
    const QPointer<Calculator> installed = rig.shown<Calculator>();
    // Goes from 3.5 s to 8.5 s after the first frame, across the guard's moment at 5 s.
    platform.mainQueue.advance(5.0);
    EXPECT_EQ(rig.shown<Calculator>(), installed.data());
}

TEST_F(LaunchGuard, TimelyDemandPromptsOverTheOnboardingAndUpdateOpensTheStore)
{
    launch(false);
    platform.mainQueue.advance(2.0);
    network.answer(demandsUpdate);
    platform.mainQueue.drain();
    ASSERT_EQ(platform.presenter.alerts.size(), 1U);
    EXPECT_EQ(platform.presenter.alerts.front().title, QStringLiteral("\"Corvella\" needs to be updated"));

    platform.presenter.tap(0);
    EXPECT_EQ(platform.urlOpener.opened, QList<QUrl> { QUrl(QString::fromUtf8(build::updateStoreURL.data())) });
    // Twelve seconds in all, well past the guard.
    platform.mainQueue.advance(10.0);
    EXPECT_TRUE(onboardingShown()) << "an answer in time calls the guard off";
}

// The environment replaces the build's address for one run, so tests keep
// the real app off the network without a build of their own.
TEST(LaunchDocumentAddress, EnvironmentVariableWinsWhenSetEvenEmpty)
{
    const char *variable = LaunchRemoteConfig::documentAddressVariable;
    // The environment belongs to the whole process, so the value found here is put back at the
    // end. An empty optional means the variable was not set, which differs from set to nothing.
    const std::optional<QByteArray> saved
        = qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt;
    // An empty value is a setting of its own: it yields an empty address and does not fall back to
    // the build's.
    const struct
    {
        const char *name;
        std::optional<QByteArray> value;
        std::string expected;
    } rows[] = {
        { "unset", std::nullopt, std::string(build::remoteConfigURL) },
        { "empty", QByteArray(), std::string() },
        { "local server", QByteArray("https://127.0.0.1:8443/config.json"), "https://127.0.0.1:8443/config.json" },
    };
    for (const auto &row : rows) {
        if (row.value)
            qputenv(variable, *row.value);
        else
            qunsetenv(variable);
        EXPECT_EQ(LaunchRemoteConfig::documentAddress(), row.expected) << row.name;
    }
    if (saved)
        qputenv(variable, *saved);
    else
        qunsetenv(variable);
}

} // namespace
} // namespace corvella::testing
