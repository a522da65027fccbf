#include "platform/qt/JsonSettingsBackend.h"
#include "common/PeakMemory.h"
#include "common/QtTestSupport.h"
#include "common/RowName.h"
#include "fakes/TestApplication.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <map>
#include <ostream>
#include <random>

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

// How soon the write follows is the timer's interval, not measured here: a
// loaded machine or the sanitizers stretch any wall-clock bound.
TEST_F(JsonSettingsBackendTest, ABurstOfChangesIsWrittenOnceAfterwardsWithoutAQuit)
{
    JsonSettingsBackend backend(path());
    for (int step = 0; step <= 100; ++step)
        backend.setValue("tip_value", static_cast<double>(step));
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(path())) << "written at once instead of coalesced";

    ASSERT_TRUE(spinUntil([this] { return QFile::exists(path()); }, 20000)) << "never written without a flush";
    EXPECT_TRUE(readFile(path()).contains("100"));
}

// What stands where the settings file should be.
enum class InTheWay { File, Directory, Pipe };

struct DamageRow
{
    const char *name;
    QByteArray contents; // a directory holds them in a file of its own
    std::map<std::string, SettingValue> readable; // the choices that must survive
    bool keptAside = true;
    qint64 zeroPadding = 0; // zero bytes after the contents, as a crash or a runaway writer leaves
    InTheWay kind = InTheWay::File;
};

void PrintTo(const DamageRow &row, std::ostream *out)
{
    *out << row.name;
}

// A fingerprint of whatever stands at `name`, to tell that it was kept as it was.
QString describe(const QString &name)
{
    const QFileInfo info(name);
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("pipe");
    if (info.isDir()) {
        QString text = QStringLiteral("directory:");
        for (const QString &entry : QDir(name).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            text += entry + QLatin1Char('=') + describe(QDir(name).filePath(entry)) + QLatin1Char(';');
        return text;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QStringLiteral("file:%1:%2").arg(info.size()).arg(QString::fromLatin1(hash.result().toHex()));
}

class DamagedFile : public JsonSettingsBackendTest, public ::testing::WithParamInterface<DamageRow>
{
protected:
    void place(const DamageRow &row) const
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QString file = path();
        if (row.kind == InTheWay::Pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
            return;
        }
        if (row.kind == InTheWay::Directory) {
            QDir().mkpath(path());
            file = QDir(path()).filePath(QStringLiteral("notes.txt"));
        }
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(row.contents);
        const QByteArray zeros(1 << 20, '\0');
        for (qint64 left = row.zeroPadding; left > 0; left -= zeros.size())
            out.write(zeros.constData(), std::min<qint64>(left, zeros.size()));
    }
};

TEST_P(DamagedFile, NeverStopsTheStartKeepsTheReadableChoicesAndLosesNothing)
{
    const DamageRow &row = GetParam();
    place(row);
    const QString original = describe(path());
    std::optional<long long> growth;
    {
        const PeakMemory peak;
        JsonSettingsBackend backend(path());
        growth = peak.growthBytes();
        EXPECT_EQ(backend.recoveredFromDamage(), row.keptAside);
        for (const auto &[key, value] : row.readable)
            EXPECT_EQ(backend.value(key), value) << key;
        EXPECT_EQ(backend.keys().size(), row.readable.size());
        backend.setValue("BGColor", std::int64_t { 7 });
    }
    const QString aside = path() + QStringLiteral(".bak");
    EXPECT_EQ(describe(aside), row.keptAside ? original : QStringLiteral("nothing"));

    JsonSettingsBackend reopened(path());
    EXPECT_FALSE(reopened.recoveredFromDamage());
    for (const auto &[key, value] : row.readable)
        EXPECT_EQ(reopened.value(key), value) << key;
    EXPECT_EQ(reopened.value("BGColor"), SettingValue(std::int64_t { 7 }));
    // A huge file is read only as far as a settings file can reach, never whole.
    if (growth) {
        EXPECT_LT(*growth, 32LL << 20) << "start-up grew by " << (*growth >> 20) << " MiB";
    }
}

const QByteArray choices(R"({"maxTip": {"int": "45"}, "isWelcom": {"bool": true}})");
const std::map<std::string, SettingValue> chosen { { "maxTip", std::int64_t { 45 } }, { "isWelcom", true } };

INSTANTIATE_TEST_SUITE_P(JsonSettingsBackend, DamagedFile,
    ::testing::Values(DamageRow { "Empty", {}, {}, false },
        DamageRow { "Truncated", R"({"maxTip": {"int": "45"}, "isWelcom": {"bool": true}, "BGColor": {"in)", chosen },
        DamageRow { "DamagedByteInOneEntry",
            QByteArray(R"({"maxTip": {"int": "45"}, "BGColor": {"int": "3")") + '\x01'
                + R"(}, "isWelcom": {"bool": true}})",
            chosen },
        DamageRow { "ZeroFilledTail", choices, chosen, true, 4096 },
        DamageRow { "NotJson", "maxTip=30\n[General]\n", {} }, DamageRow { "JsonButNotAnObject", "[1, 2, 3]", {} },
        DamageRow { "Binary", QByteArray("\x00\xff\xfe{\x01", 5), {} },
        DamageRow { "Huge", R"({"maxTip": {"int": "45"}, "isWelcom": {"bool": true}, "notes": {"text": ")", chosen,
            true, 100LL << 20 },
        DamageRow { "DirectoryInTheWay", choices, {}, true, 0, InTheWay::Directory },
        DamageRow { "PipeInTheWay", {}, {}, true, 0, InTheWay::Pipe }),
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

TEST_F(JsonSettingsBackendTest, EarlierCopiesAreNeverOverwrittenAndAnUnchangedFileIsCopiedOnce)
{
    const auto aside = [this](const char *suffix) { return readFile(path() + QLatin1String(suffix)); };
    writeFile("earlier damage");
    QFile::rename(path(), path() + QStringLiteral(".bak"));
    const QByteArray truncated(R"({"maxTip": {"int": "45"}, "BGCo)");
    writeFile(truncated);
    static_cast<void>(JsonSettingsBackend(path()));
    EXPECT_EQ(aside(".bak"), "earlier damage");
    EXPECT_EQ(aside(".bak.1"), truncated);

    const QByteArray partly(R"({"maxTip": {"int": "45"}, "odd": {"colour": 1}})");
    writeFile(partly);
    static_cast<void>(JsonSettingsBackend(path()));
    static_cast<void>(JsonSettingsBackend(path()));
    EXPECT_EQ(aside(".bak.2"), partly);
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".bak.3"))) << "copied again at every start";
}

TEST_F(JsonSettingsBackendTest, AnUnfinishedWriteOfAKilledWriterIsRemovedAtTheNextStart)
{
    // A writer killed between writing its new copy and renaming it into place leaves the copy behind.
    writeFile(R"({"maxTip": {"int": "45"}})");
    const QString unfinished = path() + QStringLiteral(".qfjIIw");
    QFile::copy(path(), unfinished);
    QFile::copy(path(), path() + QStringLiteral(".bak"));

    const JsonSettingsBackend backend(path());
    EXPECT_EQ(backend.value("maxTip"), SettingValue(std::int64_t { 45 }));
    EXPECT_FALSE(QFile::exists(unfinished));
    EXPECT_TRUE(QFile::exists(path() + QStringLiteral(".bak"))) << "a kept copy is not an unfinished write";
}

// How often the storm below kills a writer: 100 times in the ordinary run,
// as often as asked with CORVELLA_STORM_KILLS (README: "Long runs").
int stormKills()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("CORVELLA_STORM_KILLS", &ok);
    return ok && asked > 0 ? asked : 100;
}

// The writer (SettingsStorm.cpp) writes whole groups: counter n with its
// tip_value, flag and text. A file it leaves must hold one such group.
void expectGroup(const JsonSettingsBackend &file, std::int64_t n)
{
    EXPECT_EQ(file.value("tip_value"), SettingValue(static_cast<double>(n) + 0.5));
    EXPECT_EQ(file.value("flag"), SettingValue(n % 2 == 0));
    EXPECT_EQ(file.value("text"),
        SettingValue("value " + std::to_string(n) + std::string(static_cast<std::size_t>(200000 + n % 700), 'x')));
}

TEST_F(JsonSettingsBackendTest, AWriterKilledAtRandomMomentsLeavesTheOldOrTheNewValueOfEveryKey)
{
    const int kills = stormKills();
    const auto seed = QRandomGenerator::global()->generate();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The counter the file held after the last kill: the "old" value of the next run.
    std::optional<std::int64_t> before;
    for (int run = 0; run < kills; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run));
        QProcess storm;
        storm.start(QStringLiteral(CORVELLA_SETTINGS_STORM), { path() });
        ASSERT_TRUE(storm.waitForStarted());
        // A random moment: while it starts up, or after its first write, somewhere in a write.
        QByteArray reported;
        const auto writes = static_cast<int>(random() % 2);
        QDeadlineTimer deadline(10000);
        while (reported.count('\n') < writes && !deadline.hasExpired()) {
            storm.waitForReadyRead(20);
            reported += storm.readAllStandardOutput();
        }
        QThread::usleep(random() % 25000);
        ::kill(static_cast<pid_t>(storm.processId()), SIGKILL);
        storm.waitForFinished();
        reported += storm.readAllStandardOutput();

        // The last write it finished, or none in this run.
        std::optional<std::int64_t> finished;
        if (const QList<QByteArray> lines = reported.trimmed().split('\n'); !reported.trimmed().isEmpty())
            finished = lines.last().toLongLong();

        JsonSettingsBackend reopened(path());
        ASSERT_FALSE(reopened.recoveredFromDamage());
        const auto counter = reopened.value("counter");
        if (!counter) {
            ASSERT_FALSE(finished || before) << "a finished write is missing";
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(*counter));
        const auto n = std::get<std::int64_t>(*counter);
        // Old: the last finished write (or the last run's file); new: the one under way.
        const std::int64_t old = finished ? *finished : before.value_or(-1);
        EXPECT_TRUE(n == old || n == (finished ? *finished + 1 : 0)) << "found " << n << ", last finished " << old;
        expectGroup(reopened, n);
        if (::testing::Test::HasFailure())
            return;
        before = n;
        // A killed write leaves nothing behind for good: its unfinished copy goes at the next start.
        const QStringList entries
            = QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(entries.filter(QRegularExpression(QStringLiteral("^settings\\.json(\\.lock)?$"))), entries);
    }
}

} // namespace
} // namespace corvella::testing
