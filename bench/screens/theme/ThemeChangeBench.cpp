// One theme change in the offscreen app: from choosing a swatch on the theme
// screen to the next frame the window draws, with the screen repainted in the
// new theme. Alternates Ocean Blue and Argon; the first choice is made before
// measuring, so every measured one paints the swatches at once. A second
// benchmark measures the choice alone, without drawing.
#include "EventWaits.h"
#include "QuickBenchMain.h"
#include "app/App.h"
#include "core/SettingsKeys.h"
#include "platform/qt/JsonSettingsBackend.h"
#include "screens/theme/ThemeChooser.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace corvella {
namespace {

// The app on a profile of its own, showing the theme screen it opened from
// the "theme" quick action.
class ThemeScreenApp
{
public:
    ThemeScreenApp()
    {
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_home.path().toUtf8());
        JsonSettingsBackend(JsonSettingsBackend::defaultFilePath()).setValue(keys::isWelcom, true);
        LaunchOptions options;
        options.quickAction = QStringLiteral("theme");
        m_app = std::make_unique<App>(options, QLocale(QLocale::English));
        if (!m_app->start())
            return;
        bench::processEventsUntil([this] { return theme() != nullptr; }, 10000);
        bench::processEventsFor(1000); // past the push transition
    }

    // The theme screen with a first choice made, so that every later one
    // paints the swatches at once; none when the screen did not open.
    [[nodiscard]] ThemeChooser *chosenOnce(benchmark::State &state) const
    {
        ThemeChooser *screen = theme();
        if (!screen) {
            state.SkipWithError("the theme screen did not open");
            return nullptr;
        }
        screen->chooseTheme(1);
        return screen;
    }

    [[nodiscard]] QQuickWindow *window() const { return m_app->quickWindow(); }

private:
    [[nodiscard]] ThemeChooser *theme() const
    {
        // The model of the page on top of the window's stack.
        QQuickWindow *shown = window();
        auto *pages = shown ? shown->findChild<QQuickItem *>(QStringLiteral("pages")) : nullptr;
        auto *page = pages ? pages->property("currentItem").value<QObject *>() : nullptr;
        return page ? qobject_cast<ThemeChooser *>(page->property("screen").value<QObject *>()) : nullptr;
    }

    QTemporaryDir m_home;
    std::unique_ptr<App> m_app;
};

void themeChangeToFrame(benchmark::State &state)
{
    ThemeScreenApp app;
    ThemeChooser *theme = app.chosenOnce(state);
    if (!theme)
        return;
    QQuickWindow *window = app.window();
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { drawn = true; });
    int row = 23;
    for (auto _ : state) {
        drawn = false;
        theme->chooseTheme(row);
        if (!bench::processEventsUntil([&drawn] { return drawn; }, 5000)) {
            state.SkipWithError("no frame after the choice");
            return;
        }
        row = row == 23 ? 1 : 23;
    }
}
BENCHMARK(themeChangeToFrame)->Unit(benchmark::kMillisecond);

void themeChoiceAlone(benchmark::State &state)
{
    ThemeScreenApp app;
    ThemeChooser *theme = app.chosenOnce(state);
    if (!theme)
        return;
    int row = 23;
    for (auto _ : state) {
        theme->chooseTheme(row);
        row = row == 23 ? 1 : 23;
    }
}
BENCHMARK(themeChoiceAlone)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace corvella

int main(int argc, char **argv)
{
    return corvella::bench::runQuickBenchmarks(argc, argv);
}
