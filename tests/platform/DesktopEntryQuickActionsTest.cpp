#include "platform/qt/DesktopEntryQuickActions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

TEST(DesktopEntryQuickActionsTest, WritesTheActionsInOrderWithAnAbsoluteProgramPath)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("applications/corvella.desktop"));
    DesktopEntryQuickActions actions({ file, QStringLiteral("/opt/My Apps/corvella"), QStringLiteral("Corvella"), {} });
    actions.setShortcutItems({ { QStringLiteral("theme"), QStringLiteral("Change Theme"), {} },
        { QStringLiteral("bugs"), QStringLiteral("\u26A0\uFE0F Bugs or any issues?"),
            QStringLiteral("Let us know here!") } });

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nActions=theme;bugs;\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Desktop Action bugs]\nName=\u26A0\uFE0F Bugs or any issues?\n"
                                             "Exec=\"/opt/My Apps/corvella\" --quick-action bugs\n")));
    EXPECT_LT(
        text.indexOf(QStringLiteral("[Desktop Action theme]")), text.indexOf(QStringLiteral("[Desktop Action bugs]")));
    EXPECT_FALSE(text.contains(QStringLiteral("Let us know"))) << "desktop actions have no subtitle";
}

TEST(DesktopEntryQuickActionsTest, QuotesProgramPathsTheWayDesktopEntriesRequire)
{
    EXPECT_EQ(DesktopEntryQuickActions::quoteArgument(QStringLiteral("/usr/bin/corvella")),
        QStringLiteral("/usr/bin/corvella"));
    // Inside quotes $ and " get a backslash, and the entry format doubles every backslash.
    EXPECT_EQ(DesktopEntryQuickActions::quoteArgument(QStringLiteral("/a $b/\"c\"")),
        QStringLiteral("\"/a \\\\$b/\\\\\"c\\\\\"\""));
}

} // namespace
} // namespace corvella::testing
