#include "common/QmlProblems.h"
#include "common/RowName.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <grp.h>
#include <map>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace corvella::testing {
namespace {

// Counts pixels clearly different from the corner colour: a blank or failed
// render has next to none.
int drawnPixels(const QImage &image)
{
    const QColor background = image.pixelColor(2, 2);
    int drawn = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                    + std::abs(c.blue() - background.blue())
                > 60)
                ++drawn;
        }
    return drawn;
}

// An X server of the test's own. It picks a free display itself and names
// it (-displayfd), so it never meets another server starting at the same
// moment, as the end-to-end tests' is when ctest runs jobs side by side.
class XServer
{
public:
    XServer()
    {
        m_process.start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-noreset") });
        QByteArray said;
        const QDeadlineTimer deadline(20000);
        while (!said.contains('\n') && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(100);
            said += m_process.readAllStandardOutput();
        }
        if (said.contains('\n'))
            m_display = QStringLiteral(":") + QString::fromLatin1(said.trimmed());
    }

    ~XServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }

    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // ":N", or empty when the server did not start.
    [[nodiscard]] QString display() const { return m_display; }
    [[nodiscard]] QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QString m_display;
};

// The installed program as a user starts it, on a profile of its own. What
// every run printed must hold no QML warning or error.
class RealBinaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qmlProblemPatterns().isEmpty()) << "could not read " CORVELLA_QML_PROBLEMS;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        // No installed launcher entry: the app writes its own for a returning user.
        env.insert(QStringLiteral("XDG_DATA_DIRS"), home.filePath(QStringLiteral("system")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        // The app never calls out from a test: its launch-time fetch is off
        // unless a test points it at a server of its own.
        env.insert(QStringLiteral("CORVELLA_REMOTE_CONFIG_URL"), QString());
        // Read only by a sanitizer build of the app.
        env.insert(QStringLiteral("LSAN_OPTIONS"),
            env.value(QStringLiteral("LSAN_OPTIONS")) + QStringLiteral(":suppressions=" CORVELLA_LSAN_SUPPRESSIONS));
        environment = env;
    }

    void TearDown() override
    {
        for (const auto &process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
            const QStringList problems = qmlProblemLines(QString::fromLocal8Bit(log(*process)));
            EXPECT_TRUE(problems.isEmpty())
                << process->arguments().join(u' ').toStdString() << ": the program printed QML warnings or errors:\n"
                << problems.join(u'\n').toStdString();
        }
    }

    // Everything the process has printed on stderr so far.
    QByteArray log(QProcess &process)
    {
        QByteArray &kept = logs[&process];
        kept += process.readAllStandardError();
        return kept;
    }

    // Reads the process's log until `text` shows up or time runs out.
    bool waitForLog(QProcess &process, const QByteArray &text, int timeoutMs = 20000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!log(process).contains(text) && !deadline.hasExpired())
            process.waitForReadyRead(100);
        return log(process).contains(text);
    }

    QProcess *start(const QString &program, const QStringList &arguments, bool offscreen)
    {
        auto *process = new QProcess;
        QProcessEnvironment env = environment;
        if (offscreen)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        if (childSetUp)
            process->setChildProcessModifier(childSetUp);
        process->start(program, arguments);
        processes.emplace_back(process);
        return process;
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    // Runs in each started process before the program: e.g. to drop privileges.
    std::function<void()> childSetUp;
    std::vector<std::unique_ptr<QProcess>> processes;
    std::map<QProcess *, QByteArray> logs;
};

TEST_F(RealBinaryTest, AScreenshotInARealWindowUnderXvfbIsNotBlank)
{
    // ./test installs it (scripts/packages.txt): a missing server is a fault, not a reason to pass.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) << "Xvfb is not installed";
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "the X server did not start: " << server.errors().toStdString();
    const QString shot = home.filePath(QStringLiteral("window.png"));
    // Under the sanitizers, the desktop's D-Bus library and the software GL
    // driver keep allocations at exit that the leak checker cannot even name;
    // the offscreen runs below check the app's own memory at exit.
    environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess *run = start(QStringLiteral(CORVELLA_BINARY), { QStringLiteral("--screenshot"), shot }, false);
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 0) << log(*run).toStdString();

    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 390);
    EXPECT_GT(drawnPixels(image), 200) << "the window came out blank";
}

TEST_F(RealBinaryTest, ASecondLaunchHandsItsQuickActionToTheRunningApp)
{
    QProcess *first = start(QStringLiteral(CORVELLA_BINARY), {}, true);
    ASSERT_TRUE(waitForLog(*first, "answering quick actions")) << log(*first).toStdString();

    QProcess *second
        = start(QStringLiteral(CORVELLA_BINARY), { QStringLiteral("--quick-action"), QStringLiteral("remove") }, true);
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);

    EXPECT_TRUE(waitForLog(*first, "quick action remove not handled")) << log(*first).toStdString();
    first->kill();
    first->waitForFinished();
}

// The switch every test relies on to keep the app off the network: the
// launch-time fetch goes where the environment says, here a local listener.
TEST_F(RealBinaryTest, TheLaunchFetchesFromTheAddressTheEnvironmentNames)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    environment.insert(QStringLiteral("CORVELLA_REMOTE_CONFIG_URL"),
        QStringLiteral("https://127.0.0.1:%1/config.json").arg(server.serverPort()));
    QProcess *app = start(QStringLiteral(CORVELLA_BINARY), {}, true);
    EXPECT_TRUE(server.waitForNewConnection(30000)) << "no request reached the address";
    app->kill();
    app->waitForFinished();
}

// The socket a second launch hands its quick action over lies in the user's
// private runtime folder, not in the shared /tmp, and goes with the app
// however it is told to end.
class EndingSignal : public RealBinaryTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(EndingSignal, RemovesTheQuickActionSocketFromThePrivateRuntimeFolder)
{
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const auto sockets
        = [&runtime] { return QDir(runtime).entryList({ QStringLiteral("corvella-*") }, QDir::System | QDir::Files); };

    QProcess *app = start(QStringLiteral(CORVELLA_BINARY), {}, true);
    ASSERT_TRUE(waitForLog(*app, "answering quick actions")) << log(*app).toStdString();
    ASSERT_EQ(sockets().size(), 1) << "the socket is in the runtime folder";

    ASSERT_EQ(::kill(static_cast<pid_t>(app->processId()), GetParam()), 0);
    ASSERT_TRUE(app->waitForFinished(20000));
    EXPECT_EQ(app->exitStatus(), QProcess::NormalExit) << "ended in order, not by the signal";
    EXPECT_EQ(app->exitCode(), 0);
    EXPECT_TRUE(sockets().isEmpty()) << "left behind: " << sockets().join(u' ').toStdString();
}

std::string signalName(const ::testing::TestParamInfo<int> &info)
{
    switch (info.param) {
    case SIGTERM:
        return "Terminate";
    case SIGINT:
        return "Interrupt";
    default:
        return "HangUp";
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP), signalName);

TEST_F(RealBinaryTest, RendersEveryScreenToPngOffscreen)
{
    const QString dir = home.filePath(QStringLiteral("shots"));
    QProcess *run = start(QStringLiteral(CORVELLA_BINARY), { QStringLiteral("--screenshots"), dir }, true);
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 0);
    const QStringList printed = QString::fromUtf8(run->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const char *screen : { "Onboarding", "Calculator", "SideMenu" })
        EXPECT_TRUE(printed.contains(QDir(dir).filePath(QString::fromLatin1(screen) + QStringLiteral(".png"))))
            << screen;
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("config/corvella/settings.json"))))
        << "screenshots must not touch the settings";
}

// A returning user's settings file as the app meets it at start.
struct ProfileRow
{
    const char *name;
    QByteArray contents;
    bool readOnly = false;
};

void PrintTo(const ProfileRow &row, std::ostream *out)
{
    *out << row.name;
}

class DamagedProfile : public RealBinaryTest, public ::testing::WithParamInterface<ProfileRow>
{
protected:
    // Root writes through any permission: the app then runs as nobody, on a profile nobody owns.
    void runAsNobodyIfRoot()
    {
        if (::geteuid() != 0)
            return;
        constexpr uid_t nobody = 65534;
        QDirIterator entries(
            home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        ASSERT_EQ(::chown(QFile::encodeName(home.path()).constData(), nobody, nobody), 0);
        while (entries.hasNext())
            ASSERT_EQ(::chown(QFile::encodeName(entries.next()).constData(), nobody, nobody), 0);
        environment.insert(QStringLiteral("HOME"), home.path());
        childSetUp = [] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(126);
        };
    }
};

// The damage the settings backend cannot show on its own: the whole app on
// such a profile starts, shows its first frame, uses the user's choices (a
// returning user is offered the calculator's quick actions) and loses nothing.
TEST_P(DamagedProfile, TheAppStartsWithTheUsersReadableChoices)
{
    const ProfileRow &row = GetParam();
    const QString settings = home.filePath(QStringLiteral("config/corvella/settings.json"));
    QDir().mkpath(QFileInfo(settings).absolutePath());
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.contents);
    }
    if (row.readOnly) {
        ASSERT_TRUE(QFile::setPermissions(settings, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        runAsNobodyIfRoot();
    }

    const QString shot = home.filePath(QStringLiteral("first-frame.png"));
    QProcess *run = start(QStringLiteral(CORVELLA_BINARY), { QStringLiteral("--screenshot"), shot }, true);
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 0) << log(*run).toStdString();
    EXPECT_TRUE(QFile::exists(shot)) << "no first frame";
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("data/applications/" CORVELLA_APP_ID ".desktop"))))
        << "the returning user's choice was not read";

    QFile after(settings);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    const QByteArray bytes = after.readAll();
    if (row.readOnly) {
        EXPECT_EQ(bytes, row.contents) << "a read-only file was written";
        return;
    }
    const QJsonObject stored = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(stored.value(QStringLiteral("maxTip")).toObject().value(QStringLiteral("int")), QStringLiteral("45"));
    EXPECT_EQ(stored.value(QStringLiteral("isWelcom")).toObject().value(QStringLiteral("bool")), true);
    QFile aside(settings + QStringLiteral(".bak"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), row.contents);
}

INSTANTIATE_TEST_SUITE_P(Settings, DamagedProfile,
    ::testing::Values(ProfileRow { "ReadOnly", R"({"isWelcom": {"bool": true}, "maxTip": {"int": "45"}})", true },
        ProfileRow { "TruncatedMidWrite", R"({"isWelcom": {"bool": true}, "maxTip": {"int": "45"}, "maxPer)" }),
    RowName {});

} // namespace
} // namespace corvella::testing
