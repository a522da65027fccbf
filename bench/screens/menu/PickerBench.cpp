/*
 * Times how long a limit picker takes to open over a window that is already on screen. The menu,
 * the engine, the window and the compiled view are set up once, outside the timed loop. Each
 * iteration then has the menu make a picker, builds a view on it, draws one frame and tears both
 * down.
 */
#include "QuickBenchMain.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"
#include "screens/menu/LimitPicker.h"
#include "screens/menu/SideMenu.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_MenuPlugin)

namespace corvella::testing {
namespace {

// Opening a limit picker from the menu until its first frame is drawn: the
// value list built, the picker made and presented, its view created over
// the window and rendered. Arg 1 is the tip (100 rows), 2 the split (1000).
void openLimitPicker(benchmark::State &state)
{
    FakePlatform p;
    seedLaunchDefaults(p.settings);
    SideMenu menu(p.services);
    menu.setOpen(true);
    // Declared before the window and the components that use it, so it is destroyed after them.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent window(&engine);
    window.setData("import QtQuick\nWindow { width: 390; height: 844; visible: true }", QUrl());
    std::unique_ptr<QQuickWindow> shown(qobject_cast<QQuickWindow *>(window.create()));
    QQmlComponent view(&engine, QUrl(QStringLiteral("qrc:/Corvella/Menu/LimitPickerDialog.qml")));
    if (!shown || !QTest::qWaitForWindowExposed(shown.get()) || view.isError()) {
        state.SkipWithError("no window or no picker view");
        return;
    }
    for (auto _ : state) {
        menu.chooseRow(state.range(0) == 1 ? MenuRow::MaximumTip : MenuRow::MaximumSplit);
        LimitPicker *picker = menu.limitPicker();
        std::unique_ptr<QObject> item(
            view.createWithInitialProperties({ { QStringLiteral("screen"), QVariant::fromValue(picker) } }));
        auto *quickItem = qobject_cast<QQuickItem *>(item.get());
        // An item created from a component has no place in a window until it is given a visual
        // parent and a size.
        quickItem->setParentItem(shown->contentItem());
        quickItem->setSize(shown->size());
        // Grabbing renders the scene before returning, so the frame falls inside the iteration.
        benchmark::DoNotOptimize(shown->grabWindow());
        picker->cancel();
        // The view holds the picker as its `screen`, so it goes first. This teardown is timed too.
        item.reset();
        delete picker;
        p.mainQueue.drain();
    }
}
BENCHMARK(openLimitPicker)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvella::testing

int main(int argc, char **argv)
{
    return corvella::bench::runQuickBenchmarks(argc, argv);
}
