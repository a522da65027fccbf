#include "platform/qt/DesktopUrlOpener.h"
#include "common/QtTestSupport.h"
#include "common/RowName.h"
#include "fakes/FakeXdgMime.h"
#include "fakes/TestApplication.h"
#include "platform/qt/MailtoComposer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace corvella::testing {
namespace {

// Only what a test puts in its own folder is on the PATH, and no $BROWSER.
class DesktopFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        savedPath = qgetenv("PATH");
        savedBrowser = qEnvironmentVariableIsSet("BROWSER") ? std::optional(qgetenv("BROWSER")) : std::nullopt;
        qputenv("PATH", bin.path().toUtf8());
        qunsetenv("BROWSER");
    }

    void TearDown() override
    {
        qputenv("PATH", savedPath);
        if (savedBrowser)
            qputenv("BROWSER", *savedBrowser);
        else
            qunsetenv("BROWSER");
    }

    // Asks and turns the event loop until the answer comes.
    static std::optional<bool> answerOf(const std::function<void(UrlOpener::Answer)> &ask, int timeoutMs = 5000)
    {
        std::optional<bool> answer;
        ask([&answer](bool value) { answer = value; });
        spinUntil([&answer] { return answer.has_value(); }, timeoutMs);
        return answer;
    }

    QTemporaryDir bin;
    QByteArray savedPath;
    std::optional<QByteArray> savedBrowser;
};

// What the desktop offers: xdg-mime or not, the handler it names for every
// scheme, and the user's $BROWSER.
struct DesktopCase
{
    const char *name;
    bool hasXdgMime;
    const char *handler;
    const char *browser;
    bool opensWeb;
    bool sendsMail;
};

class DesktopUrlOpenerTest : public DesktopFixture, public ::testing::WithParamInterface<DesktopCase>
{
};

TEST_P(DesktopUrlOpenerTest, CanOpenWhatTheDesktopHasAHandlerOrABrowserFor)
{
    const DesktopCase &c = GetParam();
    if (c.hasXdgMime) {
        ASSERT_TRUE(writeFakeXdgMime(QDir(bin.path()), c.handler));
    }
    if (*c.browser)
        qputenv("BROWSER", c.browser);

    DesktopUrlOpener opener;
    MailtoComposer mail(opener);
    const QUrl page(QStringLiteral("https://apps.example.com/app/id1"));
    EXPECT_EQ(answerOf([&](auto answer) { opener.canOpenUrl(page, answer); }), c.opensWeb);
    EXPECT_EQ(answerOf([&](auto answer) { mail.canSendMail(answer); }), c.sendsMail);
    EXPECT_EQ(answerOf([&](auto answer) { opener.canOpenUrl(QUrl(QStringLiteral("relative/page")), answer); }), false);
    EXPECT_EQ(answerOf([&](auto answer) { opener.canOpenUrl(QUrl(), answer); }), false);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopUrlOpenerTest,
    ::testing::Values(DesktopCase { "HandlerRegistered", true, "handler.desktop", "", true, true },
        DesktopCase { "NoHandlerNoBrowser", true, "", "", false, false },
        DesktopCase { "NoHandlerButABrowserVariable", true, "", "firefox", true, false },
        // Nothing to ask: Qt tries the usual browsers itself, but mail needs a handler.
        DesktopCase { "NoXdgMime", false, "", "", true, false }),
    RowName {});

// An xdg-mime that answers only once the test lets it: the window must go
// on meanwhile, and a slow desktop is not a desktop without a mail program.
bool writeHeldXdgMime(const QDir &dir, const QString &release)
{
    QFile script(dir.filePath(QStringLiteral("xdg-mime")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nwhile [ ! -e '" + release.toUtf8() + "' ]; do sleep 0.02; done\necho mail.desktop\n");
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(DesktopFixture, ASlowDesktopDoesNotHoldTheWindowAndIsWaitedFor)
{
    const QString release = bin.filePath(QStringLiteral("release"));
    ASSERT_TRUE(writeHeldXdgMime(QDir(bin.path()), release));
    DesktopUrlOpener opener;
    MailtoComposer mail(opener);

    std::optional<bool> answer;
    mail.canSendMail([&answer](bool value) { answer = value; });
    EXPECT_FALSE(answer.has_value()) << "the question returned with its answer: it blocked";
    QCoreApplication::processEvents();
    EXPECT_FALSE(answer.has_value());

    QFile(release).open(QIODevice::WriteOnly);
    ASSERT_TRUE(spinUntil([&answer] { return answer.has_value(); }, 10000));
    EXPECT_TRUE(*answer);
    // Remembered for the session: the next question is answered at once.
    std::optional<bool> again;
    mail.canSendMail([&again](bool value) { again = value; });
    EXPECT_EQ(again, true);
}

TEST_F(DesktopFixture, ADesktopThatNeverAnswersIsNotTakenForANo)
{
    ASSERT_TRUE(writeHeldXdgMime(QDir(bin.path()), bin.filePath(QStringLiteral("never"))));
    SchemeHandlers handlers(SchemeHandlers::findXdgMime(), 200);
    std::optional<SchemeHandlers::Handler> handler;
    handlers.whenKnown(QStringLiteral("mailto"), [&handler](SchemeHandlers::Handler value) { handler = value; });
    ASSERT_TRUE(spinUntil([&handler] { return handler.has_value(); }, 10000));
    EXPECT_EQ(*handler, SchemeHandlers::Handler::NoAnswer);
}

// A mail program set up after the "Mail not setup" alert counts at the next try.
TEST_F(DesktopFixture, ANoIsAskedAgainForTheNextTime)
{
    ASSERT_TRUE(writeFakeXdgMime(QDir(bin.path()), ""));
    DesktopUrlOpener opener;
    MailtoComposer mail(opener);
    EXPECT_EQ(answerOf([&](auto answer) { mail.canSendMail(answer); }), false);

    ASSERT_TRUE(QFile::remove(bin.filePath(QStringLiteral("xdg-mime"))));
    ASSERT_TRUE(writeFakeXdgMime(QDir(bin.path()), "mail.desktop"));
    EXPECT_EQ(answerOf([&](auto answer) { mail.canSendMail(answer); }), false) << "the kept answer, at once";
    EXPECT_TRUE(spinUntil([&] { return answerOf([&](auto answer) { mail.canSendMail(answer); }) == true; }, 5000));
}

} // namespace
} // namespace corvella::testing
