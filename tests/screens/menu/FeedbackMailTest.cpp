/*
 * Runs the feedback mail against a fake platform and reads back what it left there: drafts,
 * alerts, opened addresses and the stored user identifier. Device, settings and mail answers are
 * set before compose(), as it acts on them. The identifier links the tests: userIdentifier() makes
 * and stores it, and compose() writes it as the last line of the body.
 */
#include "screens/menu/FeedbackMail.h"
#include "common/RowName.h"
#include "core/SettingsKeys.h"
#include "corvella/BuildConfig.h"
#include "fakes/FakePlatform.h"
#include "fakes/TestApplication.h"
#include "screens/menu/BuildText.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvella::testing {
namespace {

// Has the form of a UUID on purpose: a stored text that is not one gets replaced, and the body
// would then end in an identifier the test cannot know.
constexpr auto storedId = "6f1c2a9e-3b7d-4e25-9c41-0d8a5b7e2f13";

class FeedbackMailTest : public ::testing::Test
{
protected:
    // Runs once, before the first test's fixture is built, so the application exists by the time
    // the fake platform is made.
    static void SetUpTestSuite() { ensureApplication(); }

    FakePlatform p;
};

struct BodyCase
{
    const char *name;
    std::string systemVersion;
    const char *reportedVersion;
};

class FeedbackMailBody : public FeedbackMailTest, public ::testing::WithParamInterface<BodyCase>
{
};

TEST_P(FeedbackMailBody, IsWrittenByteForByte)
{
    // The body must name the model, "iPhone 13", and not this identifier.
    p.device.identifier = "iPhone14,5";
    p.device.version = GetParam().systemVersion;
    // Value first, then key. Storing it before compose() keeps a random identifier from being
    // made.
    p.settings.setValue(storedId, keys::feedbackUserId);

    FeedbackMail(p.services).compose();

    ASSERT_EQ(p.mail.drafts.size(), 1u);
    const MailDraft &draft = p.mail.drafts.front();
    // The body opens with two line breaks and ends right after the identifier, with none. The
    // version is taken from the build's own constant, so a new release does not break the
    // comparison.
    const std::string expected = std::string("\n\nApp name: Corvella\nApp version: ") + std::string(build::appVersion)
        + "\nDevice: iPhone 13\nOS version: " + GetParam().reportedVersion + "\nUser ID: " + storedId;
    EXPECT_EQ(draft.body.toStdString(), expected);
    EXPECT_EQ(draft.subject, QStringLiteral("Feedback for Corvella iOS"));
    EXPECT_EQ(draft.recipients, QStringList { buildText(build::feedbackRecipient) });
    EXPECT_FALSE(draft.isHtml);
    EXPECT_TRUE(p.presenter.alerts.empty());
}

// The version is cut or filled to two parts: "17" gains ".0", "16.4.1" loses ".1", and
// "6.1.0-18-amd64" keeps "6.1".
INSTANTIATE_TEST_SUITE_P(SystemVersions, FeedbackMailBody,
    ::testing::Values(BodyCase { "WholeNumber", "17", "17.0" }, BodyCase { "PointZero", "17.0", "17.0" },
        BodyCase { "ThreeParts", "16.4.1", "16.4" }, BodyCase { "OneDecimal", "15.7", "15.7" },
        // Without os-release the device reports the kernel release.
        BodyCase { "MissingOsReleaseKernelRelease", "6.1.0-18-amd64", "6.1" }),
    RowName {});

// OK answers the alert and starts nothing: no second try at the mail, no
// address opened, no other screen, nothing put off for later. (That the
// alert then closes is the presenter's part, seen with the real window.)
TEST_F(FeedbackMailTest, WithoutAMailProgramTheAlertSaysSoAndOkStartsNothing)
{
    p.mail.canSend = false;
    FeedbackMail(p.services).compose();

    EXPECT_TRUE(p.mail.drafts.empty());
    ASSERT_EQ(p.presenter.alerts.size(), 1u);
    const Alert &alert = p.presenter.alerts.front();
    EXPECT_EQ(alert.title, QStringLiteral("Alert"));
    EXPECT_EQ(alert.message, QStringLiteral("Mail not setup, please set and try again."));
    ASSERT_EQ(alert.actions.size(), 1u);
    EXPECT_EQ(alert.actions[0].title, QStringLiteral("OK"));
    p.presenter.tap(0);
    // Runs whatever OK may have queued, so that a delayed second try would show in the checks
    // below.
    p.mainQueue.drain();
    EXPECT_TRUE(p.presenter.alerts.empty()) << "OK asked again";
    EXPECT_TRUE(p.mail.drafts.empty()) << "OK tried the mail again";
    EXPECT_TRUE(p.urlOpener.opened.isEmpty());
    EXPECT_TRUE(p.presenter.shares.empty());
    EXPECT_EQ(p.settings.stringForKey(keys::feedbackUserId), std::nullopt) << "no identifier made for no mail";
}

// The desktop may take a moment to say whether it has a mail program: the
// mail, or the alert, waits for the answer.
TEST_F(FeedbackMailTest, ALateAnswerStillLeadsToTheMailOrTheAlert)
{
    p.mail.holdAnswers = true;
    // This object is a temporary and is gone when the statement ends, before the answer comes.
    // What waits for the answer must therefore not depend on it.
    FeedbackMail(p.services).compose();
    EXPECT_TRUE(p.mail.drafts.empty());
    p.mail.releaseAnswers();
    ASSERT_EQ(p.mail.drafts.size(), 1u);
    EXPECT_TRUE(p.mail.drafts.front().body.contains(QStringLiteral("\nDevice: LENOVO 20XW\n")));

    // Answers are still held, so this second round waits too, and the alert may appear only after
    // the release.
    p.mail.canSend = false;
    FeedbackMail(p.services).compose();
    EXPECT_TRUE(p.presenter.alerts.empty());
    p.mail.releaseAnswers();
    EXPECT_EQ(p.presenter.alerts.size(), 1u);
}

TEST_F(FeedbackMailTest, TheUserIdentifierIsMadeOnceAndKeptAcrossRestarts)
{
    const QString first = FeedbackMail::userIdentifier(p.settings);
    // QUuid::fromString() gives a null UUID for text it cannot read, so this checks the form of
    // the identifier.
    EXPECT_FALSE(QUuid::fromString(first).isNull()) << first.toStdString();
    EXPECT_EQ(p.settings.stringForKey(keys::feedbackUserId), first.toStdString());

    // A restart reads the same stored settings through a new store.
    SettingsStore restarted(p.backend);
    EXPECT_EQ(FeedbackMail::userIdentifier(restarted), first);
    p.mail.drafts.clear();
    FeedbackMail(p.services).compose();
    ASSERT_EQ(p.mail.drafts.size(), 1u);
    EXPECT_TRUE(p.mail.drafts.front().body.endsWith(QStringLiteral("\nUser ID: ") + first));

    // Another installation gets another identifier.
    FakePlatform other;
    EXPECT_NE(FeedbackMail::userIdentifier(other.settings), first);
}

TEST_F(FeedbackMailTest, AnUnusableStoredIdentifierIsReplacedByANewOne)
{
    p.settings.setValue("not an identifier", keys::feedbackUserId);
    const QString made = FeedbackMail::userIdentifier(p.settings);
    EXPECT_FALSE(QUuid::fromString(made).isNull());
    // The same answer twice shows that the replacement was stored and not just returned.
    EXPECT_EQ(FeedbackMail::userIdentifier(p.settings), made);

    // A number under the key overwrites the good identifier, so the next one has to be new.
    p.settings.setInteger(42, keys::feedbackUserId);
    EXPECT_NE(FeedbackMail::userIdentifier(p.settings), made);
}

} // namespace
} // namespace corvella::testing
