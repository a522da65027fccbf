#include "platform/qt/FileReplacement.h"
#include "common/FileSizeLimit.h"
#include "common/RowName.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace corvella::testing {
namespace {

struct Replacement
{
    const char *name;
    std::optional<QByteArray> before; // none: no file yet
    QByteArray after;
    bool rewritten;
};

class FileReplacementTest : public ::testing::TestWithParam<Replacement>
{
};

// The file ends with the new content either way; it is written only when it
// held something else, which a modification time from the past shows.
TEST_P(FileReplacementTest, WritesOnlyAFileWhoseContentDiffers)
{
    const Replacement &row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("applications/corvella.desktop"));
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    if (row.before) {
        ASSERT_TRUE(replaceFileContent(path, *row.before));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(replaceFileContent(path, row.after));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), row.after);
    EXPECT_EQ(QFileInfo(path).lastModified().toUTC() != past, row.rewritten);
}

INSTANTIATE_TEST_SUITE_P(Contents, FileReplacementTest,
    ::testing::Values(Replacement { "NoFileNorFolderYet", std::nullopt, "[Desktop Entry]\n", true },
        Replacement { "TheSameContent", QByteArray("[Desktop Entry]\n"), "[Desktop Entry]\n", false },
        Replacement { "AsLongButDifferent", QByteArray("[Desktop Entry]\n"), "[Desktop Action]\n", true },
        Replacement { "LongerWithTheSameStart", QByteArray("[Desktop Entry]\nName=Old\n"), "[Desktop Entry]\n", true },
        Replacement { "ShorterWithTheSameStart", QByteArray("[Desktop"), "[Desktop Entry]\n", true },
        Replacement { "EmptyToEmpty", QByteArray(), QByteArray(), false }),
    RowName {});

// A disk that fills up during the write: the file keeps what it held, and
// the failure is told, not taken for success.
TEST(FileReplacement, AWriteCutShortFailsAndLeavesTheOldContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("corvella.desktop"));
    ASSERT_TRUE(replaceFileContent(path, "[Desktop Entry]\n"));
    {
        const FileSizeLimit full(10);
        EXPECT_FALSE(replaceFileContent(path, QByteArray("[Desktop Entry]\nName=Corvella\n")));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[Desktop Entry]\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("corvella.desktop") })
        << "no unfinished copy left beside it";
}

} // namespace
} // namespace corvella::testing
