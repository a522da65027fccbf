#include "common/RowName.h"
#include "platform/qt/FileReplacement.h"

#include <QDateTime>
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
{ };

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

} // namespace
} // namespace corvella::testing
