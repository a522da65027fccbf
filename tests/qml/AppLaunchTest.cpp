#include "OffscreenApp.h"
#include "app/DesktopApp.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "core/SettingsKeys.h"
#include "platform/Presenter.h"
#include "platform/ReviewPrompt.h"
#include "platform/SideMenuContainer.h"
#include "platform/qt/JsonSettingsBackend.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

// The whole app starts here, QML and all, so it gets longer than a single view.
constexpr int launchTimeoutMs = 5000;

// The item named `name` inside a popup's content, however deep.
QQuickItem *findInPopup(QObject *popup, const char *name)
{
    return popup ? findItem(popup->property("contentItem").value<QQuickItem *>(), QString::fromLatin1(name)) : nullptr;
}

class AppLaunchTest : public OffscreenApp
{
protected:
    // The screen the window's QML shows as its root.
    static QString shownRoot(DesktopApp &app)
    {
        QQuickWindow *window = app.quickWindow();
        auto *host = window ? window->findChild<QQuickItem *>(QStringLiteral("rootHost")) : nullptr;
        auto *root = host ? host->property("current").value<QQuickItem *>() : nullptr;
        auto *screen = root ? root->property("screen").value<QObject *>() : nullptr;
        return screen ? screen->property("identifier").toString() : QString();
    }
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
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("applications/corvella.desktop"))));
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

    QFile entry(data.filePath(QStringLiteral("applications/corvella.desktop")));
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
    auto *removeButton = findInPopup(window->findChild<QObject *>(QStringLiteral("alert")), "alertButton1");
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
    auto *copy = findInPopup(window->findChild<QObject *>(QStringLiteral("shareSheet")), "shareCopy");
    ASSERT_NE(copy, nullptr);
    QMetaObject::invokeMethod(copy, "clicked");
    EXPECT_TRUE(completed);
    EXPECT_TRUE(spinUntil([&] { return !shown("shareSheet"); }, launchTimeoutMs));
}

} // namespace
} // namespace corvella::testing
