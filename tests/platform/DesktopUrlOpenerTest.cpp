#include "platform/qt/DesktopUrlOpener.h"
#include "common/RowName.h"
#include "fakes/FakeXdgMime.h"
#include "platform/qt/MailtoComposer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace corvella::testing {
namespace {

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

class DesktopUrlOpenerTest : public ::testing::TestWithParam<DesktopCase>
{
protected:
    void SetUp() override
    {
        savedPath = qgetenv("PATH");
        savedBrowser = qEnvironmentVariableIsSet("BROWSER") ? std::optional(qgetenv("BROWSER")) : std::nullopt;
        // Only what this test puts there is on the PATH.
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

    QTemporaryDir bin;
    QByteArray savedPath;
    std::optional<QByteArray> savedBrowser;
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
    EXPECT_EQ(opener.canOpenUrl(QUrl(QStringLiteral("https://apps.example.com/app/id1"))), c.opensWeb);
    EXPECT_EQ(MailtoComposer(opener).canSendMail(), c.sendsMail);
    EXPECT_FALSE(opener.canOpenUrl(QUrl(QStringLiteral("relative/page"))));
    EXPECT_FALSE(opener.canOpenUrl(QUrl()));
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopUrlOpenerTest,
    ::testing::Values(DesktopCase { "HandlerRegistered", true, "handler.desktop", "", true, true },
        DesktopCase { "NoHandlerNoBrowser", true, "", "", false, false },
        DesktopCase { "NoHandlerButABrowserVariable", true, "", "firefox", true, false },
        // Nothing to ask: Qt tries the usual browsers itself, but mail needs a handler.
        DesktopCase { "NoXdgMime", false, "", "", true, false }),
    RowName {});

} // namespace
} // namespace corvella::testing
