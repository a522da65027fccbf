/*
 * Runs the textfile functions against real temporary folders: writing a receipt, proposing a free
 * name, picking the folder to start in, and turning typed names and paths into what is stored or
 * shown. The first three work from tables, where a row holds the input and the expected outcome
 * and one test body builds the folder, makes the call and compares. The write test also lists the
 * folder before and after the call, so a stray file fails it even when the result is right. Tests
 * that depend on the home folder point HOME at a temporary one while they run.
 */
#include "platform/qt/TextFileSaving.h"
#include "common/FileSizeLimit.h"
#include "common/ReadOnlyFolder.h"
#include "common/RowName.h"
#include "common/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace corvella::testing {
namespace {

// A file that cannot be opened reads as empty. Both texts used here have content, so a missing
// file cannot pass for a match.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fatal assertions need a function returning void, and they leave only this helper: the
// calling test carries on with the failure recorded.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// The euro signs take three bytes each in UTF-8, so a write that confused characters with bytes
// would not compare equal.
const QByteArray receipt
    = QStringLiteral("Receipt | 16.12.2026\n\nSubtotal: 100 €\nTip - 15%: 15.0\nTotal: 115,00 €").toUtf8();
// Differs from `receipt`, so the content found afterwards tells a kept file from a replaced one.
const QByteArray earlier = "an earlier receipt";
const QString existing = QStringLiteral("Lunch.txt");

// One write and its outcome. The two hooks default to empty, so rows that need no special folder
// leave them out.
struct Save
{
    const char *name;
    QString typed;
    bool replace;
    TextFileSave expected;
    // The file the name stands for, and what it holds afterwards (none: no such file, a folder maybe).
    QString file;
    std::optional<QByteArray> content;
    // Done to the folder (which holds Lunch.txt with `earlier`) before the write.
    std::function<void(const QString &folder)> arrange = {};
    // Held while writing.
    std::function<std::shared_ptr<void>(const QString &folder)> during = {};
};

class TextFileWriteTest : public ::testing::TestWithParam<Save>
{
};

// Only Saved changes the folder, and then by exactly one whole file; every
// refusal and failure leaves the folder as it found it, the earlier file
// included, and no half-written copy behind.
TEST_P(TextFileWriteTest, WritesTheWholeTextOrLeavesTheFolderAsItWas)
{
    // The order matters: Lunch.txt is written first, because `arrange` may remove the folder or
    // add to it.
    const Save &row = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(QDir(folder).filePath(existing), earlier);
    if (row.arrange)
        row.arrange(folder);
    // Taken after `arrange`, so what the row prepared counts as already there. Hidden and System
    // bring in dot files and links whose target is missing, which a plain listing would leave out.
    const QStringList before
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    // Declared outside the block because `held` must be gone before the checks: the read-only
    // state or size limit covers the write alone.
    TextFileSave result;
    {
        const auto held = row.during ? row.during(folder) : nullptr;
        result = textfile::write(folder, row.typed, receipt, row.replace);
    }

    EXPECT_EQ(result, row.expected);
    const QString path = QDir(folder).filePath(row.file);
    // isFile() is false for a folder and for a link to nothing, so both satisfy a row without
    // content although the name is taken.
    if (row.content)
        EXPECT_EQ(contentOf(path), *row.content);
    else
        EXPECT_FALSE(QFileInfo(path).isFile());
    // The row that removes its folder has nothing left to list.
    if (QFileInfo(folder).isDir()) {
        QStringList expected = before;
        // A new name adds one entry, as notes.TXT does beside Lunch.txt; replacing Lunch.txt adds
        // none.
        if (result == TextFileSave::Saved && !expected.contains(row.file))
            expected.append(row.file);
        expected.sort();
        QStringList after
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        after.sort();
        EXPECT_EQ(after, expected);
    }
}

// A name of `bytes` bytes in UTF-8, ".txt" included.
QString nameOfBytes(int bytes)
{
    // Takes off 4 for the suffix and 1 for the x. The letters are ASCII, so characters equal
    // bytes: 10 gives five a's, an x and ".txt".
    return QString(bytes - 4 - 1, u'a') + u'x' + QStringLiteral(".txt");
}

// Refusals are tried with `replace` set where that could matter: agreeing to replace a file does
// not permit a slash in the name or writing over a folder. The two long names sit on either side
// of maxNameBytes.
INSTANTIATE_TEST_SUITE_P(Writes, TextFileWriteTest,
    ::testing::Values(Save { "ANewName", QStringLiteral("Receipt 2026-12-16"), false, TextFileSave::Saved,
                          QStringLiteral("Receipt 2026-12-16.txt"), receipt },
        Save { "ATypedNameWithItsSuffix", QStringLiteral("  notes.TXT "), false, TextFileSave::Saved,
            QStringLiteral("notes.TXT"), receipt },
        Save { "AnExistingFileUnasked", QStringLiteral("Lunch"), false, TextFileSave::Exists, existing, earlier },
        Save { "AnExistingFileConfirmed", QStringLiteral("Lunch"), true, TextFileSave::Saved, existing, receipt },
        Save { "ALinkToNothing", QStringLiteral("Gone"), false, TextFileSave::Exists, QStringLiteral("Gone.txt"),
            std::nullopt,
            [](const QString &folder) {
                // The target is never created, so asking whether Gone.txt exists by following the
                // link would say no. The name must still count as taken.
                QFile::link(QDir(folder).filePath(QStringLiteral("nowhere")),
                    QDir(folder).filePath(QStringLiteral("Gone.txt")));
            } },
        Save { "AFolderOfThatName", QStringLiteral("Trips.txt"), true, TextFileSave::IsFolder,
            QStringLiteral("Trips.txt"), std::nullopt,
            [](const QString &folder) { QDir(folder).mkdir(QStringLiteral("Trips.txt")); } },
        Save { "ASlash", QStringLiteral("../Lunch"), true, TextFileSave::InvalidName, existing, earlier },
        Save { "NoName", QStringLiteral("   "), false, TextFileSave::InvalidName, existing, earlier },
        Save { "TheLongestName", nameOfBytes(textfile::maxNameBytes), false, TextFileSave::Saved,
            nameOfBytes(textfile::maxNameBytes), receipt },
        Save { "OneByteLonger", nameOfBytes(textfile::maxNameBytes + 1), false, TextFileSave::NameTooLong,
            nameOfBytes(textfile::maxNameBytes + 1), std::nullopt },
        Save { "AFolderGone", QStringLiteral("Lunch"), true, TextFileSave::NoFolder, existing, std::nullopt,
            [](const QString &folder) { QDir(folder).removeRecursively(); } },
        Save { "AReadOnlyFolder", QStringLiteral("Lunch"), true, TextFileSave::FolderReadOnly, existing, earlier, {},
            [](const QString &folder) -> std::shared_ptr<void> { return std::make_shared<ReadOnlyFolder>(folder); } },
        Save { "TheDiskFillsUpMidway", QStringLiteral("Lunch"), true, TextFileSave::Failed, existing, earlier, {},
            [](const QString &) -> std::shared_ptr<void> { return std::make_shared<FileSizeLimit>(10); } }),
    RowName {});

// The entries to create first, and the name to be proposed for the same receipt each time.
struct Proposal
{
    const char *name;
    QStringList files;
    QStringList folders;
    QString expected;
};

class TextFileProposalTest : public ::testing::TestWithParam<Proposal>
{
};

// The proposed name is free, so accepting it never asks to replace anything.
TEST_P(TextFileProposalTest, ProposesTheFirstFreeName)
{
    const Proposal &row = GetParam();
    QTemporaryDir dir;
    for (const QString &file : row.files)
        writeFile(dir.filePath(file), earlier);
    for (const QString &folder : row.folders)
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    // The base goes in without a suffix and comes back with one. Numbering starts at 2, since the
    // plain name counts as the first.
    EXPECT_EQ(textfile::freeName(dir.path(), QStringLiteral("Receipt 2026-12-16")), row.expected);
}

// With the plain name and (3) taken the answer is (2): the lowest free number, not one past the
// highest.
INSTANTIATE_TEST_SUITE_P(Names, TextFileProposalTest,
    ::testing::Values(Proposal { "AnEmptyFolder", {}, {}, QStringLiteral("Receipt 2026-12-16.txt") },
        Proposal { "TheNameTaken", { QStringLiteral("Receipt 2026-12-16.txt") }, {},
            QStringLiteral("Receipt 2026-12-16 (2).txt") },
        Proposal { "TwoTaken",
            { QStringLiteral("Receipt 2026-12-16.txt"), QStringLiteral("Receipt 2026-12-16 (2).txt") }, {},
            QStringLiteral("Receipt 2026-12-16 (3).txt") },
        Proposal { "AGapIsFilled",
            { QStringLiteral("Receipt 2026-12-16.txt"), QStringLiteral("Receipt 2026-12-16 (3).txt") }, {},
            QStringLiteral("Receipt 2026-12-16 (2).txt") },
        Proposal { "AFolderTakesTheName", {}, { QStringLiteral("Receipt 2026-12-16.txt") },
            QStringLiteral("Receipt 2026-12-16 (2).txt") },
        Proposal { "AnotherDayDoesNot", { QStringLiteral("Receipt 2026-12-15.txt") }, {},
            QStringLiteral("Receipt 2026-12-16.txt") }),
    RowName {});

// A null `userDirs` means that no settings file is written at all, which is a different case from
// one naming a missing folder.
struct Place
{
    const char *name;
    // The user-dirs.dirs line, if any; the folders under home that exist.
    const char *userDirs;
    QStringList made;
    QString expected; // relative to home; "" is home itself
};

class TextFileFolderTest : public ::testing::TestWithParam<Place>
{
};

TEST_P(TextFileFolderTest, OpensInTheDocumentsFolderWhenThereIsOne)
{
    const Place &row = GetParam();
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral(".config"));
    ASSERT_TRUE(QDir().mkpath(config));
    if (row.userDirs)
        writeFile(config + QStringLiteral("/user-dirs.dirs"), QByteArray(row.userDirs));
    for (const QString &folder : row.made)
        ASSERT_TRUE(QDir(home.path()).mkpath(folder));
    // Both objects must live until defaultFolder() has returned. XDG_CONFIG_HOME is set too, since
    // a value from the surrounding session would lead away from the file written above.
    const ScopedEnv homeEnv("HOME", home.path().toUtf8());
    const ScopedEnv configEnv("XDG_CONFIG_HOME", config.toUtf8());

    const QString expected = row.expected.isEmpty() ? home.path() : home.filePath(row.expected);
    EXPECT_EQ(textfile::defaultFolder(), QDir::cleanPath(expected));
}

// When the settings name Papiers and it is missing, the answer is home, even though Documents
// exists. Documents is expected only where no settings file names another folder.
INSTANTIATE_TEST_SUITE_P(Folders, TextFileFolderTest,
    ::testing::Values(Place { "TheDesktopsDocumentsFolder", "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n",
                          { QStringLiteral("Papiers"), QStringLiteral("Documents") }, QStringLiteral("Papiers") },
        Place { "ItsDocumentsFolderMissing", "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n", { QStringLiteral("Documents") },
            QString() },
        Place { "NoDesktopSettings", nullptr, { QStringLiteral("Documents") }, QStringLiteral("Documents") },
        Place { "NoDocumentsFolderAtAll", nullptr, {}, QString() }),
    RowName {});

// Blanks around the name go, and a .txt suffix counts in either case and is kept as typed. Another
// suffix stays part of the name, so notes.md gains .txt; blanks alone give an empty name.
TEST(TextFileNames, TheTypedNameBecomesATextFile)
{
    EXPECT_EQ(textfile::fileName(QStringLiteral("Receipt 2026-12-16")), QStringLiteral("Receipt 2026-12-16.txt"));
    EXPECT_EQ(textfile::fileName(QStringLiteral(" Lunch ")), QStringLiteral("Lunch.txt"));
    EXPECT_EQ(textfile::fileName(QStringLiteral("notes.TXT")), QStringLiteral("notes.TXT"));
    EXPECT_EQ(textfile::fileName(QStringLiteral("notes.md")), QStringLiteral("notes.md.txt"));
    EXPECT_EQ(textfile::fileName(QStringLiteral("  ")), QString());
}

TEST(TextFileNames, FoldersUnderHomeReadFromTheTilde)
{
    QTemporaryDir home;
    const ScopedEnv homeEnv("HOME", home.path().toUtf8());
    EXPECT_EQ(textfile::displayPath(home.path()), QStringLiteral("~"));
    EXPECT_EQ(textfile::displayPath(home.filePath(QStringLiteral("Documents/Receipts/"))),
        QStringLiteral("~/Documents/Receipts"));
    // This path begins with the same characters as home but is a sibling of it, so the match has
    // to end at a folder boundary.
    EXPECT_EQ(textfile::displayPath(home.path() + QStringLiteral("mate")), home.path() + QStringLiteral("mate"));
    EXPECT_EQ(textfile::displayPath(QStringLiteral("/media/usb")), QStringLiteral("/media/usb"));
}

} // namespace
} // namespace corvella::testing
