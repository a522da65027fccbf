/*
 * Drives RemoteConfiguration alone, with the document source, the window and the clock all
 * replaced by fakes. A fetch sends the request and starts a five-second guard, and the first to
 * come decides. A JSON object calls the guard off and may raise the prompt; the guard ends the
 * fetch and shows the calculator unless the window is on its way there. The tests take the version
 * comparison first, then the race, then the prompt and the store page. Held answers pass through
 * NetworkManager::decodeResponse, so broken bodies meet the real decoder.
 */
#include "app/remoteconfig/RemoteConfiguration.h"

#include "FakeUpdatePromptHost.h"
#include "HeldDocumentSource.h"
#include "app/remoteconfig/NetworkManager.h"
#include "common/RowName.h"
#include "fakes/ManualMainQueue.h"
#include "platform/Alert.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

namespace corvella::testing {
namespace {

constexpr auto documentAddress = "https://config.example.org/config.json";
constexpr auto storeAddress = "https://store.example.org/corvella";
constexpr auto demandsUpdate = R"({"force_update": "Yes", "ios_version": "2.0"})";

struct Rig
{
    // By default version 1.9 meets a document asking for 2.0, so `demandsUpdate` raises a prompt
    // unless a test changes one of them.
    explicit Rig(std::string appVersion = "1.9", std::string document = documentAddress)
        : remote(queue, source, host, { std::move(document), storeAddress }, std::move(appVersion))
    { }

    // `remote` is built on the three members above it, so it must stay last: it is then
    // constructed after them and destroyed before them.
    ManualMainQueue queue;
    HeldDocumentSource source;
    FakeUpdatePromptHost host;
    RemoteConfiguration remote;
};

// --- What a document that arrives in time decides -------------------------

struct DocumentRow
{
    const char *name;
    const char *body;
    // The running version, as text; some rows make it unreadable on purpose.
    const char *appVersion;
    bool prompts;
};

void PrintTo(const DocumentRow &row, std::ostream *out)
{
    *out << row.name;
}

class UpdateDecisionTest : public ::testing::TestWithParam<DocumentRow>
{
};

// Two conditions must both hold. The member `force_update` must be exactly the string "Yes":
// "yes", true and ["Yes"] do not count. The running version must be strictly lower, so 2.0 against
// 2.0 raises nothing. The wanted version may be a string or a JSON number, as with 3 against 2.99.
TEST_P(UpdateDecisionTest, PromptsOnlyWhenYesAndRunningVersionIsLower)
{
    const DocumentRow &row = GetParam();
    Rig rig(row.appVersion);
    rig.remote.fetchRemoteConfig();
    rig.queue.advance(1.0);
    rig.source.answer(row.body);
    rig.queue.drain();

    EXPECT_EQ(rig.host.alerts.size(), row.prompts ? 1U : 0U);
    // Eleven seconds in all, past the guard. This holds for the rows without a prompt too, because
    // a JSON object that demands nothing is still an answer.
    rig.queue.advance(10.0);
    EXPECT_EQ(rig.host.calculatorShows, 0) << "an answer in time calls the guard off";
}

// Versions compare as single-precision numbers, not part by part: "1.10" reads as 1.1, which is
// below 1.9. "1.00000001" rounds to 1.0, and 1e39 and 1e40 both become infinity, so each pair is
// equal and raises nothing. Text that is not a number as a whole, such as "1.2.3" or "2.0b",
// raises nothing on either side. A missing version counts as 1.0, so 0.9 prompts. A null version
// is not a missing one, or 0.5 would prompt as well.
INSTANTIATE_TEST_SUITE_P(Documents, UpdateDecisionTest,
    ::testing::Values(DocumentRow { "YesAndNewerVersion", demandsUpdate, "1.9", true },
        DocumentRow { "YesAndSameVersion", demandsUpdate, "2.0", false },
        DocumentRow { "YesAndOlderVersion", demandsUpdate, "2.1", false },
        DocumentRow { "No", R"({"force_update": "No", "ios_version": "2.0"})", "1.9", false },
        DocumentRow { "LowerCaseYes", R"({"force_update": "yes", "ios_version": "2.0"})", "1.9", false },
        DocumentRow { "JsonTrue", R"({"force_update": true, "ios_version": "2.0"})", "1.9", false },
        DocumentRow { "YesInAnArray", R"({"force_update": ["Yes"], "ios_version": "2.0"})", "1.9", false },
        DocumentRow { "MissingForceUpdate", R"({"ios_version": "9.0"})", "1.0", false },
        DocumentRow { "MissingVersionMeansOnePointZero", R"({"force_update": "Yes"})", "1.0", false },
        DocumentRow { "MissingVersionAndRunningBelowOne", R"({"force_update": "Yes"})", "0.9", true },
        DocumentRow {
            "OnePointTenIsBelowOnePointNine", R"({"force_update": "Yes", "ios_version": "1.10"})", "1.9", false },
        DocumentRow { "TwoEqualsTwoPointZero", R"({"force_update": "Yes", "ios_version": "2"})", "2.0", false },
        DocumentRow { "WholeNumberVersion", R"({"force_update": "Yes", "ios_version": 3})", "2.99", true },
        DocumentRow { "WholeNumberVersionReached", R"({"force_update": "Yes", "ios_version": 3})", "3", false },
        DocumentRow { "FractionalNumberVersion", R"({"force_update": "Yes", "ios_version": 2.5})", "2.4", true },
        DocumentRow {
            "EqualInSinglePrecision", R"({"force_update": "Yes", "ios_version": "1.00000001"})", "1.0", false },
        DocumentRow {
            "BeyondSinglePrecisionRange", R"({"force_update": "Yes", "ios_version": "1e40"})", "1e39", false },
        // strtod's reading, whole: past single precision, or past double, is infinity.
        DocumentRow { "PastSinglePrecision", R"({"force_update": "Yes", "ios_version": "1e39"})", "1.9", true },
        DocumentRow { "PastDoublePrecision", R"({"force_update": "Yes", "ios_version": "1e999"})", "1.9", true },
        DocumentRow { "Inf", R"({"force_update": "Yes", "ios_version": "inf"})", "1.9", true },
        DocumentRow { "Infinity", R"({"force_update": "Yes", "ios_version": "Infinity"})", "1.9", true },
        DocumentRow { "MinusInfinity", R"({"force_update": "Yes", "ios_version": "-inf"})", "1.9", false },
        DocumentRow { "NotANumber", R"({"force_update": "Yes", "ios_version": "nan"})", "1.9", false },
        DocumentRow { "RunningNotANumber", demandsUpdate, "nan", false },
        DocumentRow { "ThreePartVersion", R"({"force_update": "Yes", "ios_version": "1.2.3"})", "1.0", false },
        DocumentRow { "RunningVersionNotANumber", demandsUpdate, "x.x", false },
        DocumentRow { "LeadingSpaceInVersion", R"({"force_update": "Yes", "ios_version": " 2.0"})", "1.9", false },
        DocumentRow { "TrailingTextInVersion", R"({"force_update": "Yes", "ios_version": "2.0b"})", "1.9", false },
        DocumentRow { "EmptyVersion", R"({"force_update": "Yes", "ios_version": ""})", "1.9", false },
        DocumentRow { "NullVersion", R"({"force_update": "Yes", "ios_version": null})", "0.5", false },
        DocumentRow { "VersionAsObject", R"({"force_update": "Yes", "ios_version": {"min": "2.0"}})", "1.9", false },
        DocumentRow { "OtherMembersIgnored",
            R"({"android_version": "9", "force_update": "Yes", "ios_version": "2.0", "x": [[[{}]]]})", "1.9", true }),
    RowName {});

// --- Guard versus answer, on the manual clock -------------------------------

TEST(RemoteConfigurationTest, FetchesTheConfiguredDocumentOnce)
{
    Rig rig;
    rig.remote.fetchRemoteConfig();
    // The queue has not been advanced, so the request must go out within the call itself.
    ASSERT_EQ(rig.source.requested.size(), 1U);
    EXPECT_EQ(rig.source.requested.front(), QUrl(documentAddress));
}

TEST(RemoteConfigurationTest, AnswerJustBeforeTheGuardIsHandled)
{
    Rig rig;
    rig.remote.fetchRemoteConfig();
    // The answer is handed in at 4.99 s and the clock then moves to exactly 5 s, the guard's own
    // moment. The answer must still win.
    rig.queue.advance(4.99);
    rig.source.answer(demandsUpdate);
    rig.queue.advance(0.01);
    EXPECT_EQ(rig.host.alerts.size(), 1U);
    EXPECT_EQ(rig.host.calculatorShows, 0);
}

TEST(RemoteConfigurationTest, AnswerAfterTheGuardIsIgnoredEvenWhenItDemandsAnUpdate)
{
    Rig rig;
    rig.remote.fetchRemoteConfig();
    // Nothing at 4.99 s and the calculator at 5 s pin the guard's time from both sides.
    rig.queue.advance(4.99);
    EXPECT_EQ(rig.host.calculatorShows, 0);
    rig.queue.advance(0.01);
    EXPECT_EQ(rig.host.calculatorShows, 1) << "the window shows neither calculator nor onboarding";

    rig.source.answer(demandsUpdate);
    // The later ten seconds show that the guard strikes once and that the late answer does not
    // start anything new.
    rig.queue.advance(10.0);
    EXPECT_TRUE(rig.host.alerts.empty());
    EXPECT_EQ(rig.host.calculatorShows, 1);
}

TEST(RemoteConfigurationTest, UnusableAnswersLeaveItToTheGuard)
{
    // An array, an empty body, plain text and a cut-off object: none gives a JSON object. Such an
    // answer neither calls the guard off nor brings it forward, so the calculator is still absent
    // at 4.9 s and appears at 5 s.
    for (const char *body : { "[1, 2]", "", "not json", R"({"force_update": "Y)" }) {
        Rig rig;
        rig.remote.fetchRemoteConfig();
        rig.source.answer(body);
        rig.queue.advance(4.9);
        EXPECT_EQ(rig.host.calculatorShows, 0) << body;
        rig.queue.advance(0.1);
        EXPECT_EQ(rig.host.calculatorShows, 1) << body;
        EXPECT_TRUE(rig.host.alerts.empty()) << body;
    }
    // The same holds when the transfer itself fails and there is no body to decode.
    Rig failed;
    failed.remote.fetchRemoteConfig();
    failed.source.fail({ "Transfer", -3, "host not found" });
    failed.queue.advance(5.0);
    EXPECT_EQ(failed.host.calculatorShows, 1);
}

TEST(RemoteConfigurationTest, InvalidDocumentAddressFetchesNothingAndTheGuardStillRuns)
{
    // A blank, text that is no URL, plain http where https is required, and a scheme without a
    // host.
    for (const char *address : { " ", "not a url", "http://config.example.org/config.json", "https://" }) {
        Rig rig("1.9", address);
        rig.remote.fetchRemoteConfig();
        EXPECT_TRUE(rig.source.requested.empty()) << address;
        rig.queue.advance(5.0);
        EXPECT_EQ(rig.host.calculatorShows, 1) << address;
    }
}

TEST(RemoteConfigurationTest, EmptyDocumentAddressSwitchesTheCheckOff)
{
    Rig rig("1.9", "");
    rig.remote.fetchRemoteConfig();
    EXPECT_TRUE(rig.source.requested.empty());
    // Here an empty address differs from a malformed one, which skips the request but keeps the
    // guard.
    EXPECT_EQ(rig.queue.pendingCount(), 0U) << "no guard either";
    rig.queue.advance(60.0);
    EXPECT_EQ(rig.host.calculatorShows, 0);
}

// The guard moves on to the calculator only when the window is not on its
// way there already: a returning user's calculator may hold a half-typed
// amount, and a new user's onboarding pages end on the calculator themselves.
TEST(RemoteConfigurationTest, GuardLeavesTheCalculatorAndTheOnboardingAlone)
{
    const struct
    {
        const char *shown;
        bool home;
        bool onboarding;
    } rows[] = { { "calculator", true, false }, { "onboarding", false, true } };
    for (const auto &row : rows) {
        Rig rig;
        // Each row sets one flag and leaves the other off, so either page must hold the guard back
        // by itself.
        rig.host.calculatorShowing = row.home;
        rig.host.onboardingShowing = row.onboarding;
        rig.remote.fetchRemoteConfig();
        rig.queue.advance(5.0);
        EXPECT_EQ(rig.host.calculatorShows, 0) << row.shown;

        rig.source.answer(demandsUpdate);
        rig.queue.drain();
        EXPECT_TRUE(rig.host.alerts.empty()) << row.shown << ": the guard still ends the fetch";
    }
}

TEST(RemoteConfigurationTest, WorkLeftBehindByAGoneFetcherDoesNothing)
{
    ManualMainQueue queue;
    HeldDocumentSource source;
    FakeUpdatePromptHost host;
    // Not a Rig, because the object has to go while the queue, the source and the host live on.
    auto remote = std::make_unique<RemoteConfiguration>(
        queue, source, host, RemoteConfiguration::Addresses { documentAddress, storeAddress }, "1.0");
    remote->fetchRemoteConfig();
    // The source still holds the completion and the guard's time has not come. Both moments are
    // played out below and must not reach into the destroyed object. Version 1.0 is below 2.0, so
    // a living one would have prompted.
    remote.reset();
    source.answer(demandsUpdate);
    queue.advance(10.0);
    EXPECT_TRUE(host.alerts.empty());
    EXPECT_EQ(host.calculatorShows, 0);
}

// --- The prompt itself ---------------------------------------------------------

TEST(RemoteConfigurationTest, PromptCarriesItsTextsAndOpensTheStorePage)
{
    Rig rig;
    rig.remote.fetchRemoteConfig();
    rig.source.answer(demandsUpdate);
    rig.queue.drain();

    ASSERT_EQ(rig.host.alerts.size(), 1U);
    const Alert &alert = rig.host.alerts.front();
    EXPECT_EQ(alert.title, QStringLiteral("\"Corvella\" needs to be updated"));
    EXPECT_EQ(alert.message,
        QStringLiteral("To continue with the app, please update to latest app; we have "
                       "resolved some critical issues."));
    ASSERT_EQ(alert.actions.size(), 1U);
    EXPECT_EQ(alert.actions.front().title, QStringLiteral("Update"));
    EXPECT_EQ(alert.actions.front().style, AlertAction::Style::Cancel);
    // Showing the prompt must not open the store by itself; that waits for the button's handler.
    EXPECT_TRUE(rig.host.openedUrls.isEmpty());
    alert.actions.front().handler();
    EXPECT_EQ(rig.host.openedUrls, QList<QUrl> { QUrl(storeAddress) });
}

TEST(RemoteConfigurationTest, NoScreenToPresentOnAndNoValidStorePageAreHarmless)
{
    ManualMainQueue queue;
    HeldDocumentSource source;
    FakeUpdatePromptHost host;
    // "store page" has a space and no scheme, so it gives no valid address, and openStorePage must
    // leave the host alone.
    RemoteConfiguration remote(queue, source, host, { documentAddress, "store page" }, "1.0");
    remote.openStorePage();
    EXPECT_TRUE(host.openedUrls.isEmpty());

    // The document still arrives in time, so the guard is called off even though the alert finds
    // no screen. The result is neither a prompt nor a move to the calculator.
    host.hasTopMost = false;
    remote.fetchRemoteConfig();
    source.answer(demandsUpdate);
    queue.advance(10.0);
    EXPECT_TRUE(host.alerts.empty());
    EXPECT_EQ(host.calculatorShows, 0);
}

} // namespace
} // namespace corvella::testing
