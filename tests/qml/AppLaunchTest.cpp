#include "AppPages.h"
#include "OffscreenApp.h"
#include "app/App.h"
#include "common/AccessibleTree.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "core/SettingsKeys.h"
#include "corvella/BuildConfig.h"
#include "platform/Presenter.h"
#include "platform/ReviewPrompt.h"
#include "platform/qt/JsonSettingsBackend.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace corvella::testing {
namespace {

// The item named `name` inside a popup's content, however deep.
QQuickItem *findInPopup(QObject *popup, const char *name)
{
    return popup ? findItem(popup->property("contentItem").value<QQuickItem *>(), QString::fromLatin1(name)) : nullptr;
}

// The real app, window and QML included, offscreen, on a profile of its own.
class AppLaunchTest : public OffscreenApp
{
protected:
    // Where the app writes its quick actions for the desktop.
    [[nodiscard]] QString userDesktopEntry() const
    {
        return data.filePath(
            QStringLiteral("applications/") + QString::fromUtf8(build::appId) + QStringLiteral(".desktop"));
    }

    // The page on top of the window's stack.
    static QString shownRoot(App &app) { return AppPages(app).topName(); }

    // Holds once the launch's work after the first frame has run (the
    // launcher entry is written then). Ask right after App::start(), before
    // the first frame can be drawn.
    static std::shared_ptr<bool> workAfterTheFirstFrame(App &app)
    {
        auto done = std::make_shared<bool>(false);
        // Queued behind what the first frame lets run.
        QObject::connect(&app, &App::firstFrameSwapped, &app, [&app, done] {
            QMetaObject::invokeMethod(
                &app, [done] { *done = true; }, Qt::QueuedConnection);
        });
        return done;
    }
};

TEST_F(AppLaunchTest, AFreshProfileShowsTheOnboardingAndSeedsTheSettings)
{
    {
        App app(LaunchOptions {}, english());
        ASSERT_TRUE(app.start());
        const auto settled = workAfterTheFirstFrame(app);
        EXPECT_TRUE(spinUntil([&] { return shownRoot(app) == QStringLiteral("onboardingPage"); }, launchTimeoutMs))
            << shownRoot(app).toStdString();
        ASSERT_TRUE(spinUntil([&] { return *settled; }, launchTimeoutMs));
    }
    JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
    EXPECT_EQ(stored.value(keys::maxTip), SettingValue(std::int64_t { 30 }));
    EXPECT_EQ(stored.value(keys::isWelcom), std::nullopt);
    EXPECT_FALSE(QFile::exists(userDesktopEntry()));
}

TEST_F(AppLaunchTest, AReturningProfileShowsTheCalculatorAndOffersQuickActions)
{
    {
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, true);
    }
    App app(LaunchOptions {}, english());
    ASSERT_TRUE(app.start());
    const auto settled = workAfterTheFirstFrame(app);
    EXPECT_TRUE(spinUntil([&] { return shownRoot(app) == QStringLiteral("calculatorPage"); }, launchTimeoutMs))
        << shownRoot(app).toStdString();
    EXPECT_DOUBLE_EQ(app.shell().sideMenuWidth(), 350);

    ASSERT_TRUE(spinUntil([&] { return *settled; }, launchTimeoutMs));
    QFile entry(userDesktopEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.contains("Exec=" + QCoreApplication::applicationFilePath().toUtf8() + " --quick-action theme"));
    // The build's whole entry, in every language, whatever the language of this run.
    for (const char *line :
        { "\nComment[de]=", "\nKeywords[es]=", "\nGenericName[fr]=", "\nStartupWMClass=", "\nName[ar]=" })
        EXPECT_TRUE(text.contains(line)) << line;
    // The icon it names is there.
    const QString icon = data.filePath(QStringLiteral("corvella/corvella.svg"));
    EXPECT_TRUE(text.contains("\nIcon=" + icon.toUtf8() + "\n"));
    EXPECT_TRUE(QFile::exists(icon));
}

// A profile that once reached the calculator's set-up but never finished the
// onboarding (the flag stored false): the pages again, the quick actions offered.
TEST_F(AppLaunchTest, AnUnfinishedOnboardingShowsThePagesAndStillOffersQuickActions)
{
    {
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, false);
    }
    App app(LaunchOptions {}, english());
    ASSERT_TRUE(app.start());
    const auto settled = workAfterTheFirstFrame(app);
    EXPECT_TRUE(spinUntil([&] { return shownRoot(app) == QStringLiteral("onboardingPage"); }, launchTimeoutMs))
        << shownRoot(app).toStdString();
    ASSERT_TRUE(spinUntil([&] { return *settled; }, launchTimeoutMs));
    QFile entry(userDesktopEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("--quick-action remove"));
}

// The window draws its own look on the control templates: a control style
// (its plugin, its QML and a good 2 MiB) is read only when a dialog first
// shows, neither on the way to the first page nor for the menu made after it.
class FirstPageWithoutAStyle : public AppLaunchTest, public ::testing::WithParamInterface<bool>
{
protected:
    // Whether the process has mapped a shared library whose file is `name`.
    static bool mapped(const char *name)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QByteArray("/") + name);
    }
};

TEST_P(FirstPageWithoutAStyle, LoadsNoControlStyle)
{
    const bool returning = GetParam();
    if (returning) {
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, true);
    }
    ASSERT_FALSE(mapped("libqtquickcontrols2plugin.so")) << "the test itself must not have read the styled controls";
    App app(LaunchOptions {}, english());
    ASSERT_TRUE(app.start());
    const auto settled = workAfterTheFirstFrame(app);
    const QString page = returning ? QStringLiteral("calculatorPage") : QStringLiteral("onboardingPage");
    ASSERT_TRUE(spinUntil([&] { return shownRoot(app) == page; }, launchTimeoutMs)) << shownRoot(app).toStdString();
    ASSERT_TRUE(spinUntil([&] { return *settled; }, launchTimeoutMs));
    if (returning) {
        ASSERT_TRUE(spinUntil([&] { return AppPages(app).drawer() != nullptr; }, launchTimeoutMs));
    }
    EXPECT_FALSE(mapped("libqtquickcontrols2plugin.so"));
}

std::string profileName(const ::testing::TestParamInfo<bool> &row)
{
    return row.param ? "Returning" : "Fresh";
}

INSTANTIATE_TEST_SUITE_P(Profiles, FirstPageWithoutAStyle, ::testing::Bool(), profileName);

// The first page is laid out for the window as the desktop made it, which
// may be narrower than the size asked for (a pad's on a small screen).
TEST_F(AppLaunchTest, TheFirstPageFollowsTheWindowsRealWidth)
{
    {
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, true);
    }
    LaunchOptions pad;
    pad.pad = true;
    App app(pad, english());
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(spinUntil([&] { return shownRoot(app) == QStringLiteral("calculatorPage"); }, launchTimeoutMs));
    const double width = app.quickWindow()->width();
    EXPECT_DOUBLE_EQ(app.window().width(), width);
    const double expected = width >= 700 ? width / 2 : width - 40;
    EXPECT_DOUBLE_EQ(app.shell().sideMenuWidth(), expected) << "window " << width;
    // The drawer is made as wide.
    ASSERT_TRUE(spinUntil([&] { return AppPages(app).drawer() != nullptr; }, launchTimeoutMs));
    EXPECT_DOUBLE_EQ(AppPages(app).drawer()->property("width").toDouble(), expected);
}

TEST_F(AppLaunchTest, AlertsTheRatingInvitationAndTheShareSheetShowAndAnswer)
{
    App app(LaunchOptions {}, english());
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
    // Each dialog is named by its title for a screen reader.
    const ScreenReaderOn screenReader;
    auto named
        = [window](const char *name) { return dialogName(window->findChild<QObject *>(QString::fromLatin1(name))); };

    bool removed = false;
    app.services().presenter.presentAlert(
        Alert { QStringLiteral("Remove everything?"), QStringLiteral("This cannot be undone."),
            { { QStringLiteral("Cancel"), AlertAction::Style::Cancel, {} },
                { QStringLiteral("Remove"), AlertAction::Style::Destructive, [&] { removed = true; } } } });
    ASSERT_TRUE(spinUntil([&] { return shown("alert"); }, launchTimeoutMs));
    grab("alert");
    EXPECT_EQ(named("alert"), QStringLiteral("Remove everything?"));
    auto *removeButton = findInPopup(window->findChild<QObject *>(QStringLiteral("alert")), "alertButton1");
    ASSERT_NE(removeButton, nullptr);
    QMetaObject::invokeMethod(removeButton, "clicked");
    EXPECT_TRUE(removed);
    EXPECT_TRUE(spinUntil([&] { return !shown("alert"); }, launchTimeoutMs));

    // Escape presses the cancel button and nothing else.
    bool cancelled = false;
    removed = false;
    app.services().presenter.presentAlert(
        Alert { QStringLiteral("Remove everything?"), QStringLiteral("This cannot be undone."),
            { { QStringLiteral("Cancel"), AlertAction::Style::Cancel, [&] { cancelled = true; } },
                { QStringLiteral("Remove"), AlertAction::Style::Destructive, [&] { removed = true; } } } });
    window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return shown("alert"); }, launchTimeoutMs));
    ASSERT_TRUE(spinUntil(
        [&] {
            return window->activeFocusItem()
                && window->activeFocusItem()->objectName() == QStringLiteral("alertButton0");
        },
        launchTimeoutMs))
        << "the dialog holds the keyboard";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(spinUntil([&] { return !shown("alert"); }, launchTimeoutMs));

    app.services().reviewPrompt.requestReview();
    ASSERT_TRUE(spinUntil([&] { return shown("reviewDialog"); }, launchTimeoutMs));
    grab("review");
    EXPECT_EQ(named("reviewDialog"), QStringLiteral("Enjoying Corvella?"));

    bool completed = false;
    app.services().presenter.presentShareSheet(
        ShareContent { QStringLiteral("Tip: $3.00"), {}, {}, {} }, [&](bool done) { completed = done; });
    ASSERT_TRUE(spinUntil([&] { return shown("shareSheet"); }, launchTimeoutMs));
    grab("share");
    EXPECT_EQ(named("shareSheet"), QStringLiteral("Share"));
    // The save dialog is loaded on the first save and opens at once.
    auto *sheet = window->findChild<QObject *>(QStringLiteral("shareSheet"));
    auto *save = findInPopup(sheet, "shareSave");
    ASSERT_NE(save, nullptr);
    QMetaObject::invokeMethod(save, "clicked");
    auto saveDialog = [sheet] { return sheet->property("saveDialog").value<QObject *>(); };
    ASSERT_TRUE(spinUntil([&] { return saveDialog() && saveDialog()->property("visible").toBool(); }, launchTimeoutMs));
    EXPECT_EQ(dialogName(saveDialog()), QStringLiteral("Save as Text File"));
    QMetaObject::invokeMethod(saveDialog(), "close");
    ASSERT_TRUE(spinUntil([&] { return !saveDialog()->property("visible").toBool(); }, launchTimeoutMs));
    auto *copy = findInPopup(sheet, "shareCopy");
    ASSERT_NE(copy, nullptr);
    QMetaObject::invokeMethod(copy, "clicked");
    EXPECT_TRUE(completed);
    EXPECT_TRUE(spinUntil([&] { return !shown("shareSheet"); }, launchTimeoutMs));
}

// The window is in front only while the application is the active one, as
// the desktop reports it: shown and minimised is not in front.
TEST_F(AppLaunchTest, TheWindowIsInFrontOnlyWhileTheApplicationIsActive)
{
    App app(LaunchOptions {}, english());
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(spinUntil([&] { return !shownRoot(app).isEmpty(); }, launchTimeoutMs));
    EXPECT_EQ(app.window().isInFront(), QGuiApplication::applicationState() == Qt::ApplicationActive);

    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(app.window().isInFront());
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(app.window().isInFront());
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
    EXPECT_FALSE(app.window().isInFront());
}

// What a screen reader finds on a returning user's calculator: named
// elements only, and nothing that is not on screen, such as the menu in its
// closed drawer.
TEST_F(AppLaunchTest, TheCalculatorsAccessibilityTreeHoldsOnlyWhatIsShown)
{
    {
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, true);
    }
    App app(LaunchOptions {}, english());
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(spinUntil([&] { return shownRoot(app) == QStringLiteral("calculatorPage"); }, launchTimeoutMs));
    const ScreenReaderOn screenReader;

    const std::vector<AccessibleNode> tree = accessibleTree(app.quickWindow());
    QStringList names;
    for (const AccessibleNode &node : tree) {
        EXPECT_NE(node.role, QAccessible::NoRole) << node.object;
        EXPECT_NE(node.role, QAccessible::ToolBar) << "the calculator has no navigation bar";
        if (needsName(node.role)) {
            EXPECT_FALSE(node.name.isEmpty()) << "role " << node.role << " " << node.object;
        }
        EXPECT_FALSE(node.invisible) << node.name.toStdString() << " is in the tree but not on screen";
        names.append(node.name);
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Total per person: $0.00")))
        << names.join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace corvella::testing
