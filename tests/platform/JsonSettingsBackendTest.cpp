#include "platform/qt/JsonSettingsBackend.h"
#include "common/RowName.h"
#include "fakes/TestApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace corvella::testing {
namespace {

class JsonSettingsBackendTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    [[nodiscard]] QString path() const { return dir.filePath(QStringLiteral("corvella/settings.json")); }

    void writeFile(const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    [[nodiscard]] QByteArray readFile(const QString &name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(JsonSettingsBackendTest, EveryKindComesBackAsItWasWrittenAfterARestart)
{
    const std::vector<std::pair<std::string, SettingValue>> values {
        { "isWelcom", false },
        { "BGColor", std::int64_t { 0 } },
        { "maxPerson", std::int64_t { 9'007'199'254'740'993 } }, // beyond a double's exact integers
        { "tip_value", 23.0 },
        { "third", 1.0 / 3.0 },
        { "btnColor", std::string("white") },
        { "fcmToken", std::string() },
        { "emoji", std::string("\xF0\x9F\x98\xA7 \"quoted\" \\ ") },
    };
    {
        JsonSettingsBackend backend(path());
        for (const auto &[key, value] : values)
            backend.setValue(key, value);
    }
    JsonSettingsBackend reopened(path());
    for (const auto &[key, value] : values)
        EXPECT_EQ(reopened.value(key), value) << key;
    EXPECT_EQ(reopened.keys().size(), values.size());
    EXPECT_EQ(reopened.value("missing"), std::nullopt);
}

TEST_F(JsonSettingsBackendTest, ABurstOfChangesIsWrittenOnceShortlyAfter)
{
    JsonSettingsBackend backend(path());
    for (int step = 0; step <= 100; ++step)
        backend.setValue("tip_value", static_cast<double>(step));
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(path())) << "written at once instead of coalesced";

    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(path()) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_LT(waited.elapsed(), 1000);
    EXPECT_TRUE(readFile(path()).contains("100"));
}

struct DamageRow
{
    const char *name;
    QByteArray contents;
};

class DamagedFile : public JsonSettingsBackendTest, public ::testing::WithParamInterface<DamageRow>
{
};

TEST_P(DamagedFile, IsKeptAsideAndTheStoreStartsEmpty)
{
    writeFile(GetParam().contents);
    {
        JsonSettingsBackend backend(path());
        EXPECT_TRUE(backend.recoveredFromDamage());
        EXPECT_TRUE(backend.keys().empty());
        backend.setValue("maxTip", std::int64_t { 30 });
    }
    EXPECT_EQ(readFile(path() + QStringLiteral(".bak")), GetParam().contents);
    JsonSettingsBackend reopened(path());
    EXPECT_FALSE(reopened.recoveredFromDamage());
    EXPECT_EQ(reopened.value("maxTip"), SettingValue(std::int64_t { 30 }));
}

INSTANTIATE_TEST_SUITE_P(JsonSettingsBackend, DamagedFile,
    ::testing::Values(DamageRow { "Truncated", QByteArray(R"({"maxTip": {"int": "30"}, "BGColor": {"in)") },
        DamageRow { "NotJson", QByteArray("maxTip=30\n[General]\n") },
        DamageRow { "JsonButNotAnObject", QByteArray("[1, 2, 3]") },
        DamageRow { "Binary", QByteArray("\x00\xff\xfe{\x01", 5) }),
    RowName {});

TEST_F(JsonSettingsBackendTest, ReadableEntriesSurviveBesideOnesOfUnknownShape)
{
    const QByteArray original(
        R"({"maxTip": {"int": "30"}, "odd": {"colour": 1}, "bad": 5, "tip_value": {"double": 12.5}})");
    writeFile(original);
    {
        JsonSettingsBackend backend(path());
        EXPECT_FALSE(backend.recoveredFromDamage());
        EXPECT_EQ(backend.value("maxTip"), SettingValue(std::int64_t { 30 }));
        EXPECT_EQ(backend.value("tip_value"), SettingValue(12.5));
        EXPECT_EQ(backend.value("odd"), std::nullopt);
        backend.setValue("isWelcom", true);
    }
    // The entries we could not read are gone from the rewritten file, but not lost.
    EXPECT_EQ(readFile(path() + QStringLiteral(".bak")), original);
}

TEST_F(JsonSettingsBackendTest, AProcessKilledWhileWritingLeavesAFileThatReadsBackWhole)
{
    constexpr int runs = 25;
    for (int run = 0; run < runs; ++run) {
        QProcess storm;
        storm.start(QStringLiteral(CORVELLA_SETTINGS_STORM), { path() });
        ASSERT_TRUE(storm.waitForStarted());
        QElapsedTimer started;
        started.start();
        while (!QFile::exists(path()) && started.elapsed() < 5000)
            QThread::msleep(2);
        QThread::msleep(QRandomGenerator::global()->bounded(5u, 60u));
        ::kill(static_cast<pid_t>(storm.processId()), SIGKILL);
        storm.waitForFinished();

        JsonSettingsBackend reopened(path());
        ASSERT_FALSE(reopened.recoveredFromDamage()) << "run " << run;
        const auto counter = reopened.value("counter");
        ASSERT_TRUE(counter && std::holds_alternative<std::int64_t>(*counter)) << "run " << run;
        const auto n = std::get<std::int64_t>(*counter);
        EXPECT_EQ(reopened.value("tip_value"), SettingValue(static_cast<double>(n) + 0.5)) << "run " << run;
        EXPECT_EQ(reopened.value("flag"), SettingValue(n % 2 == 0)) << "run " << run;
    }
}

} // namespace
} // namespace corvella::testing
