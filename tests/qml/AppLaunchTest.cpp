#include "app/DesktopApp.h"
#include "common/QtTestSupport.h"
#include "core/SettingsKeys.h"
#include "corvella/BuildConfig.h"
#include "fakes/TestApplication.h"
#include "platform/Presenter.h"
#include "platform/ReviewPrompt.h"
#include "platform/SideMenuContainer.h"
#include "platform/qt/JsonSettingsBackend.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

// The whole app starts here, QML and all, so it gets longer than a single view.
constexpr int launchTimeoutMs = 5000;

// The item named `name` inside a popup's content, however deep.
QQuickItem *findItem(QObject *popup, const char *name)
{
    std::function<QQuickItem *(QQuickItem *)> search = [&](QQuickItem *item) -> QQuickItem * {
        if (!item)
            return nullptr;
        if (item->objectName() == QLatin1String(name))
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = search(child))
                return found;
        return nullptr;
    };
    return popup ? search(popup->property("contentItem").value<QQuickItem *>()) : nullptr;
}

// The real app, window and QML included, offscreen, on a profile of its own.
class AppLaunchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        ensureApplication<QGuiApplication>();
    }

    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", data.path().toUtf8());
    }

    // Where the app writes its quick actions for the desktop.
    [[nodiscard]] QString userDesktopEntry() const
    {
        return data.filePath(QStringLiteral("applications/") + QString::fromUtf8(build::appId)
                             + QStringLiteral(".desktop"));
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
        DesktopApp app(LaunchOptions {});
        ASSERT_TRUE(app.start());
        EXPECT_TRUE(spinUntil([&] { return shownRoot(app) == QStringLiteral("ViewController"); }, launchTimeoutMs))
            << shownRoot(app).toStdString();
    }
    JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
    EXPECT_EQ(stored.value(keys::maxTip), SettingValue(std::int64_t { 30 }));
    EXPECT_EQ(stored.value(keys::isWelcom), std::nullopt);
    EXPECT_FALSE(QFile::exists(userDesktopEntry()));
}

TEST_F(AppLaunchTest, AReturningProfileShowsTheSideMenuContainerAndOffersQuickActions)
{
    {
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, true);
    }
    DesktopApp app(LaunchOptions {});
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(spinUntil([&] { return shownRoot(app) == QStringLiteral("SideMenuContainer"); }, launchTimeoutMs))
        << shownRoot(app).toStdString();
    auto *container = qobject_cast<SideMenuContainer *>(app.window().rootViewController());
    ASSERT_NE(container, nullptr);
    EXPECT_DOUBLE_EQ(container->leftViewWidth(), 350);

    QFile entry(userDesktopEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.contains("Exec=" + QCoreApplication::applicationFilePath().toUtf8() + " --quick-action theme"));
}

TEST_F(AppLaunchTest, AlertsTheRatingInvitationAndTheShareSheetShowAndAnswer)
{
    DesktopApp app(LaunchOptions {});
    ASSERT_TRUE(app.start());
    QQuickWindow *window = app.quickWindow();
    ASSERT_TRUE(spinUntil([&] { return !shownRoot(app).isEmpty(); }, launchTimeoutMs));
    auto shown = [window](const char *name) {
        auto *popup = window->findChild<QObject *>(QString::fromLatin1(name));
        return popup && popup->property("opened").toBool();
    };
    auto grab = [window](const char *name) {
        spinFor(300); // let the layouts settle
        window->grabWindow().save(
            QStringLiteral(CORVELLA_SCREENSHOT_DIR "/") + QString::fromLatin1(name) + QStringLiteral(".png"));
    };
    QDir().mkpath(QStringLiteral(CORVELLA_SCREENSHOT_DIR));

    bool removed = false;
    app.services().presenter.presentAlert(nullptr,
        Alert { QStringLiteral("Remove everything?"), QStringLiteral("This cannot be undone."),
            { { QStringLiteral("Cancel"), AlertAction::Style::Cancel, {} },
                { QStringLiteral("Remove"), AlertAction::Style::Destructive, [&] { removed = true; } } } });
    ASSERT_TRUE(spinUntil([&] { return shown("alert"); }, launchTimeoutMs));
    grab("alert");
    auto *removeButton = findItem(window->findChild<QObject *>(QStringLiteral("alert")), "alertButton1");
    ASSERT_NE(removeButton, nullptr);
    QMetaObject::invokeMethod(removeButton, "clicked");
    EXPECT_TRUE(removed);
    EXPECT_TRUE(spinUntil([&] { return !shown("alert"); }, launchTimeoutMs));

    app.services().reviewPrompt.requestReview();
    ASSERT_TRUE(spinUntil([&] { return shown("reviewDialog"); }, launchTimeoutMs));
    grab("review");

    bool completed = false;
    app.services().presenter.presentShareSheet(
        nullptr, ShareContent { QStringLiteral("Tip: $3.00"), {}, {} }, [&](bool done) { completed = done; });
    ASSERT_TRUE(spinUntil([&] { return shown("shareSheet"); }, launchTimeoutMs));
    grab("share");
    auto *copy = findItem(window->findChild<QObject *>(QStringLiteral("shareSheet")), "shareCopy");
    ASSERT_NE(copy, nullptr);
    QMetaObject::invokeMethod(copy, "clicked");
    EXPECT_TRUE(completed);
    EXPECT_TRUE(spinUntil([&] { return !shown("shareSheet"); }, launchTimeoutMs));
}

} // namespace
} // namespace corvella::testing
