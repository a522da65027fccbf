#include "app/DesktopApp.h"
#include "core/SettingsKeys.h"
#include "platform/SideMenuContainer.h"
#include "platform/qt/JsonSettingsBackend.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

bool spinUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return done();
}

// The real app, window and QML included, offscreen, on a profile of its own.
class AppLaunchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "app_launch_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }

    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", data.path().toUtf8());
    }

    // The screen the window's QML shows as its root.
    static QString shownRoot(DesktopApp &app)
    {
        QQuickWindow *window = app.quickWindow();
        auto *host = window ? window->findChild<QQuickItem *>(QStringLiteral("rootHost")) : nullptr;
        auto *root = host ? host->property("current").value<QQuickItem *>() : nullptr;
        auto *screen = root ? root->property("screen").value<QObject *>() : nullptr;
        return screen ? screen->property("identifier").toString() : QString();
    }

    QTemporaryDir config;
    QTemporaryDir data;
};

TEST_F(AppLaunchTest, AFreshProfileShowsTheOnboardingAndSeedsTheSettings)
{
    {
        DesktopApp app(LaunchOptions{});
        ASSERT_TRUE(app.start());
        EXPECT_TRUE(spinUntil([&] { return shownRoot(app) == QStringLiteral("ViewController"); }))
            << shownRoot(app).toStdString();
    }
    JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
    EXPECT_EQ(stored.value(keys::maxTip), SettingValue(std::int64_t{30}));
    EXPECT_EQ(stored.value(keys::isWelcom), std::nullopt);
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("applications/corvella.desktop"))));
}

TEST_F(AppLaunchTest, AReturningProfileShowsTheSideMenuContainerAndOffersQuickActions)
{
    {
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, true);
    }
    DesktopApp app(LaunchOptions{});
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(spinUntil([&] { return shownRoot(app) == QStringLiteral("SideMenuContainer"); }))
        << shownRoot(app).toStdString();
    auto *container = qobject_cast<SideMenuContainer *>(app.window().rootViewController());
    ASSERT_NE(container, nullptr);
    EXPECT_DOUBLE_EQ(container->leftViewWidth(), 350);

    QFile entry(data.filePath(QStringLiteral("applications/corvella.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.contains("Exec=" + QCoreApplication::applicationFilePath().toUtf8() + " --quick-action theme"));
}

} // namespace
} // namespace corvella::testing
