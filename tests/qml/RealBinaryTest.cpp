#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// The installed program as a user starts it, on a profile of its own.
class RealBinaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment = env;
    }

    QProcess *start(const QString &program, const QStringList &arguments, bool offscreen)
    {
        auto *process = new QProcess;
        QProcessEnvironment env = environment;
        if (offscreen)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->start(program, arguments);
        processes.emplace_back(process);
        return process;
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(RealBinaryTest, AScreenshotInARealWindowUnderXvfbIsNotBlank)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    const QString shot = home.filePath(QStringLiteral("window.png"));
    QProcess *run = start(xvfbRun,
        { QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
            QStringLiteral(CORVELLA_BINARY), QStringLiteral("--screenshot"), shot },
        false);
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();

    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 390);
    EXPECT_GT(drawnPixels(image), 200) << "the window came out blank";
}

// Reads the process's log until `text` shows up or time runs out.
bool waitForLog(QProcess &process, QByteArray &log, const QByteArray &text, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!log.contains(text) && !deadline.hasExpired()) {
        process.waitForReadyRead(100);
        log += process.readAllStandardError();
    }
    return log.contains(text);
}

TEST_F(RealBinaryTest, ASecondLaunchHandsItsQuickActionToTheRunningApp)
{
    QProcess *first = start(QStringLiteral(CORVELLA_BINARY), {}, true);
    QByteArray log;
    ASSERT_TRUE(waitForLog(*first, log, "answering quick actions")) << log.toStdString();

    QProcess *second
        = start(QStringLiteral(CORVELLA_BINARY), { QStringLiteral("--quick-action"), QStringLiteral("remove") }, true);
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);

    EXPECT_TRUE(waitForLog(*first, log, "quick action remove not handled")) << log.toStdString();
    first->kill();
    first->waitForFinished();
}

TEST_F(RealBinaryTest, RendersEveryScreenToPngOffscreen)
{
    const QString dir = home.filePath(QStringLiteral("shots"));
    QProcess *run = start(QStringLiteral(CORVELLA_BINARY), { QStringLiteral("--screenshots"), dir }, true);
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 0);
    const QStringList printed = QString::fromUtf8(run->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const char *screen : { "ViewController", "HomeVC", "LeftmenuVC" })
        EXPECT_TRUE(printed.contains(QDir(dir).filePath(QString::fromLatin1(screen) + QStringLiteral(".png"))))
            << screen;
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("config/corvella/settings.json"))))
        << "screenshots must not touch the settings";
}

} // namespace
} // namespace corvella::testing
