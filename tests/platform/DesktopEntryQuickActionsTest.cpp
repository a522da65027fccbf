/*
 * Pins down when the app puts a desktop entry of its own into the user's applications folder, when
 * it removes one and when it keeps its hands off. The fixture tests lay out entry files under a
 * temporary folder, hand the quick actions to a new object from writer(), and read the user's file
 * back. What is installed and what already stands in the user's folder decide the outcome, so
 * files must be in place before setShortcutItems runs. The last two tests check the recognition
 * and quoting rules on plain strings, with no files.
 */
#include "platform/qt/DesktopEntryQuickActions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace corvella::testing {
namespace {

// A build's entry as the build writes it: translated keys and the actions,
// each named in every language.
const QString ownEntry = QStringLiteral(
    "[Desktop Entry]\nType=Application\nName=Corvella\nGenericName=Tip Calculator\nGenericName[de]=Trinkgeldrechner\n"
    "Comment=Tip calculator and bill splitter\nComment[de]=Trinkgeld berechnen und Rechnungen aufteilen\n"
    "Exec=corvella\nIcon=org.example.corvella\nKeywords=tip;bill;\nKeywords[de]=Trinkgeld;Rechnung;\n"
    "StartupWMClass=corvella\nActions=theme;bugs;remove;\n\n"
    "[Desktop Action theme]\nName=Change Theme\nName[de]=Design ändern\nExec=corvella --quick-action theme\n\n"
    "[Desktop Action bugs]\nName=\u26A0\uFE0F Bugs or any issues?\nName[de]=\u26A0\uFE0F Fehler oder Probleme?\n"
    "Exec=corvella --quick-action bugs\n\n"
    "[Desktop Action remove]\nName=Don't remove our app!\nName[de]=Bitte lösch unsere App nicht!\n"
    "Exec=corvella --quick-action remove\n");

// What an earlier release wrote into the user's folder: one language only.
const QString earlierCopy = QStringLiteral(
    "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Corvella\nComment=Tip calculator and bill splitter\n"
    "Exec=/usr/bin/corvella\nIcon=/home/u/.local/share/corvella/corvella.svg\nTerminal=false\n"
    "Categories=Utility;Calculator;\nActions=theme;bugs;remove;\n\n"
    "[Desktop Action theme]\nName=Changer de thème\nExec=/usr/bin/corvella --quick-action theme\n\n"
    "[Desktop Action bugs]\nName=Bugs\nExec=/usr/bin/corvella --quick-action bugs\n\n"
    "[Desktop Action remove]\nName=Remove\nExec=/usr/bin/corvella --quick-action remove\n");

// The titles are in German only, as a run in that language would pass them. The third field is a
// subtitle, which must not reach the written file.
const std::vector<QuickActionItem> items {
    { QStringLiteral("theme"), QStringLiteral("Design ändern"), {} },
    { QStringLiteral("bugs"), QStringLiteral("\u26A0\uFE0F Fehler oder Probleme?"),
        QStringLiteral("Sag uns hier Bescheid!") },
    { QStringLiteral("remove"), QStringLiteral("Bitte lösch unsere App nicht!"),
        QStringLiteral("Gib uns eine zweite Chance!") },
};

// A user's folder and two installed ones, the first of them empty.
class DesktopEntryQuickActionsTest : public ::testing::Test
{
protected:
    QString userFile() const
    {
        return m_dir.filePath(QStringLiteral("home/applications/org.example.corvella.desktop"));
    }
    QString installedFile() const
    {
        return m_dir.filePath(QStringLiteral("usr/share/applications/org.example.corvella.desktop"));
    }

    // The space in the program path is what forces quotes in the Exec lines. The installed folders
    // are listed in search order, and installedFile() lies in the second, so a lookup has to go on
    // past the first.
    DesktopEntryQuickActions writer() const
    {
        return DesktopEntryQuickActions({ userFile(), QStringLiteral("/opt/My Apps/corvella"),
            QStringLiteral("/home/u/.local/share/corvella/corvella.svg"), ownEntry,
            { m_dir.filePath(QStringLiteral("usr/local/share/applications")),
                m_dir.filePath(QStringLiteral("usr/share/applications")) } });
    }

    // Returns void because the ASSERT macros need it. A failed assertion leaves only this helper,
    // not the calling test. The file is closed on return, so the text is on disk before the code
    // under test looks.
    static void write(const QString &path, const QString &text)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // An empty optional means the file could not be opened, which keeps a missing file apart from
    // an empty one.
    static std::optional<QString> read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir m_dir;
};

TEST_F(DesktopEntryQuickActionsTest, WithoutAnInstalledEntryWritesTheBuildsEntryForThisProgram)
{
    auto actions = writer();
    actions.setShortcutItems(items);

    const auto text = read(userFile());
    ASSERT_TRUE(text);
    // Every key of the build's entry, in every language it has.
    for (const char *line : { "Name=Corvella\n", "GenericName[de]=Trinkgeldrechner\n",
             "Comment[de]=Trinkgeld berechnen und Rechnungen aufteilen\n", "Keywords[de]=Trinkgeld;Rechnung;\n",
             "StartupWMClass=corvella\n" })
        EXPECT_TRUE(text->contains(QString::fromUtf8(line))) << line;
    // Pointed at this program and its icon file.
    EXPECT_TRUE(text->contains(QStringLiteral("\nExec=\"/opt/My Apps/corvella\"\n")));
    // TryExec takes the bare path: unlike Exec it is not a command line, so the space needs no
    // quotes.
    EXPECT_TRUE(text->contains(QStringLiteral("\nTryExec=/opt/My Apps/corvella\n")));
    EXPECT_TRUE(text->contains(QStringLiteral("\nIcon=/home/u/.local/share/corvella/corvella.svg\n")));
    // The match stops after the program name, so it also catches action lines such as
    // "Exec=corvella --quick-action bugs", not just the main one.
    EXPECT_FALSE(text->contains(QStringLiteral("\nExec=corvella")));
    EXPECT_FALSE(text->contains(QStringLiteral("Icon=org.example.corvella")));
    // The actions in order, named in every language whatever the language of this run.
    EXPECT_TRUE(text->contains(QStringLiteral("\nActions=theme;bugs;remove;\n")));
    // One string across three lines also fixes the order of the keys. The English name can only
    // come from the build's entry, since the items hold German titles.
    EXPECT_TRUE(text->contains(QStringLiteral("[Desktop Action bugs]\nName=\u26A0\uFE0F Bugs or any issues?\n"
                                              "Name[de]=\u26A0\uFE0F Fehler oder Probleme?\n"
                                              "Exec=\"/opt/My Apps/corvella\" --quick-action bugs\n")));
    EXPECT_LT(text->indexOf(QStringLiteral("[Desktop Action theme]")),
        text->indexOf(QStringLiteral("[Desktop Action bugs]")));
    EXPECT_FALSE(text->contains(QStringLiteral("Sag uns"))) << "desktop actions have no subtitle";
    // This text has translated keys just as ownEntry has, yet it must be recognised as written by
    // the app, or a later run would take it for the user's own.
    EXPECT_TRUE(DesktopEntryQuickActions::writtenByApp(*text));
}

TEST_F(DesktopEntryQuickActionsTest, AnInstalledEntryWithTheActionsIsLeftToTheLauncher)
{
    write(installedFile(), ownEntry);
    // The copy an earlier release wrote hid the installed entry: it goes.
    write(userFile(), earlierCopy);
    auto actions = writer();
    actions.setShortcutItems(items);
    EXPECT_FALSE(QFile::exists(userFile()));

    // The second call starts without a user file, so it shows that removing the old copy does not
    // lead to a new one being written.
    actions.setShortcutItems(items);
    EXPECT_FALSE(QFile::exists(userFile())) << "nothing is written while the installed entry carries the actions";
    EXPECT_EQ(read(installedFile()), ownEntry);
}

TEST_F(DesktopEntryQuickActionsTest, AnInstalledEntryWithoutTheActionsIsCopiedWhole)
{
    write(installedFile(),
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Corvella\nComment[de]=Trinkgeld berechnen\n"
                       "Exec=corvella\nIcon=org.example.corvella\nX-Distribution-Key=kept\n"));
    auto actions = writer();
    actions.setShortcutItems(items);

    const auto text = read(userFile());
    ASSERT_TRUE(text);
    // The main Exec keeps the installed command, while the added actions start this program by its
    // full, quoted path.
    for (const char *line : { "Comment[de]=Trinkgeld berechnen\n", "\nExec=corvella\n", "Icon=org.example.corvella\n",
             "X-Distribution-Key=kept\n", "Actions=theme;bugs;remove;\n", "Name[de]=Design ändern\n",
             "Exec=\"/opt/My Apps/corvella\" --quick-action theme\n" })
        EXPECT_TRUE(text->contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(text->contains(QStringLiteral("TryExec")));
}

TEST_F(DesktopEntryQuickActionsTest, AUsersOwnEntryIsNeverTouched)
{
    // As a menu editor leaves it: the installed keys and one of the user's.
    const QString own = QStringLiteral(
        "[Desktop Entry]\nType=Application\nName=My Tips\nComment[de]=Trinkgeld\nExec=corvella\nNoDisplay=false\n");
    // The entry has no actions, so both rounds tempt the code: without an installed entry it might
    // write its own over it, and with one it might delete it as a leftover copy. The installed
    // file stays in place from the second round on.
    for (const bool installed : { false, true }) {
        if (installed)
            write(installedFile(), ownEntry);
        write(userFile(), own);
        auto actions = writer();
        actions.setShortcutItems(items);
        EXPECT_EQ(read(userFile()), own) << "installed entry: " << installed;
    }
}

TEST(DesktopEntryQuickActionsTexts, TellsTheEntriesItWroteFromAUsersOwn)
{
    EXPECT_TRUE(DesktopEntryQuickActions::writtenByApp(earlierCopy));
    EXPECT_FALSE(DesktopEntryQuickActions::writtenByApp(ownEntry)) << "translated keys: an installed entry's copy";
    // The app's name alone does not make an entry the app's.
    EXPECT_FALSE(DesktopEntryQuickActions::writtenByApp(QStringLiteral("[Desktop Entry]\nName=Corvella\nExec=x\n")));
    EXPECT_FALSE(DesktopEntryQuickActions::writtenByApp(QString()));

    EXPECT_TRUE(DesktopEntryQuickActions::carriesActions(ownEntry, items));
    // Two of the three actions are present with their groups, and that is not enough: each item
    // must be found.
    EXPECT_FALSE(DesktopEntryQuickActions::carriesActions(
        QStringLiteral("[Desktop Entry]\nName=Corvella\nActions=theme;bugs;\n\n[Desktop Action theme]\nName=T\n"
                       "Exec=c\n\n[Desktop Action bugs]\nName=B\nExec=c\n"),
        items))
        << "remove is missing";
}

// A plain path passes unchanged. For /a $b/"c" the dollar sign first becomes \$ and then \\$, each
// inner quote becomes \\" in the same way, and the outer quotes stay bare.
TEST(DesktopEntryQuickActionsTexts, QuotesProgramPathsTheWayDesktopEntriesRequire)
{
    EXPECT_EQ(DesktopEntryQuickActions::quoteArgument(QStringLiteral("/usr/bin/corvella")),
        QStringLiteral("/usr/bin/corvella"));
    // Inside quotes $ and " get a backslash, and the entry format doubles every backslash.
    EXPECT_EQ(DesktopEntryQuickActions::quoteArgument(QStringLiteral("/a $b/\"c\"")),
        QStringLiteral("\"/a \\\\$b/\\\\\"c\\\\\"\""));
}

} // namespace
} // namespace corvella::testing
