/*
 * Checks that a theme picked on the theme screen reaches the home screen, the settings file and
 * the next launch. One test runs two app instances in turn, and the settings file under the
 * default path is the only thing the test carries from the first to the second. Screen changes are
 * awaited by polling with spinUntil, through helpers that report "not yet" as an empty name, a
 * null item or false.
 */
#include "app/App.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "core/SettingsKeys.h"
#include "platform/qt/JsonSettingsBackend.h"
#include "qml/AppPages.h"
#include "qml/OffscreenApp.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace corvella::testing {
namespace {

const QColor oceanBlueAccent(0x2E, 0x31, 0x92);

// Each channel may be off by up to 3, so for the accent a rendered red of 43 to 49 passes against
// 0x2E (46).
bool near(const QColor &actual, const QColor &expected)
{
    return std::abs(actual.red() - expected.red()) <= 3 && std::abs(actual.green() - expected.green()) <= 3
        && std::abs(actual.blue() - expected.blue()) <= 3;
}

// The real app on a profile that has seen the calculator before, driven by
// the mouse and the keyboard.
class ThemeFlowTest : public OffscreenApp
{
protected:
    void SetUp() override
    {
        OffscreenApp::SetUp();
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, true);
    }

    // The page on top of the window's stack, once it has arrived.
    static QString top(App &app)
    {
        const AppPages pages(app);
        // While the stack is moving the name is empty and matches no page, so callers keep polling
        // instead of acting mid-transition.
        return pages.still() ? pages.topName() : QString();
    }

    static QQuickItem *item(App &app, const char *name)
    {
        return findItem(app.quickWindow()->contentItem(), QString::fromLatin1(name));
    }

    // The home screen as drawn: its top left corner and its tip label.
    static bool homeShows(App &app, const QColor &corner, const QColor &label)
    {
        QQuickItem *tip = item(app, "tipLabel");
        // The window is grabbed last, so a poll with the label missing or in another colour costs
        // no render.
        return tip && tip->isVisible() && tip->property("color").value<QColor>() == label
            && near(app.quickWindow()->grabWindow().pixelColor(1, 1), corner);
    }
};

TEST_F(ThemeFlowTest, TheQuickActionOpensTheThemesAChoiceRepaintsHomeAndSurvivesARestart)
{
    {
        LaunchOptions options;
        options.quickAction = QStringLiteral("theme");
        App app(options, english());
        ASSERT_TRUE(app.start());
        ASSERT_TRUE(spinUntil([&] { return top(app) == QStringLiteral("themePage"); }, launchTimeoutMs))
            << top(app).toStdString();
        ASSERT_FALSE(app.quickWindow()->grabWindow().pixelColor(1, 1) == oceanBlueAccent);

        QQuickItem *ocean = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (ocean = item(app, "swatch1")) != nullptr; }, launchTimeoutMs));
        QTest::mouseClick(app.quickWindow(), Qt::LeftButton, Qt::NoModifier,
            ocean->mapToScene({ ocean->width() / 2, ocean->height() / 2 }).toPoint());
        // Read without polling: the choice must be stored by the time the click returns.
        EXPECT_EQ(app.services().settings.integerForKey(keys::bgColor), 1);
        EXPECT_EQ(top(app), QStringLiteral("themePage")) << "the screen stays open";

        QTest::keyClick(app.quickWindow(), Qt::Key_Escape);
        ASSERT_TRUE(spinUntil([&] { return top(app) == QStringLiteral("calculatorPage"); }, launchTimeoutMs));
        EXPECT_TRUE(spinUntil([&] { return homeShows(app, oceanBlueAccent, Qt::white); }, launchTimeoutMs));
    }

    // The first app was destroyed with the scope above, so this fresh backend shows what it left
    // in the file.
    JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
    EXPECT_EQ(stored.value(keys::bgColor), SettingValue(std::int64_t { 1 }));
    // The accent's three channels as hex digits, without a leading #.
    EXPECT_EQ(stored.value(keys::btnColor), SettingValue(std::string("2E3192")));

    // No quick action and no click this time, so the colours must come from what was stored.
    App again { LaunchOptions {}, english() };
    ASSERT_TRUE(again.start());
    EXPECT_TRUE(spinUntil(
        [&] { return top(again) == QStringLiteral("calculatorPage") && homeShows(again, oceanBlueAccent, Qt::white); },
        launchTimeoutMs));
}

} // namespace
} // namespace corvella::testing
