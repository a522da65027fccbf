#include "CarouselScroll.h"
#include "QuickBenchMain.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"
#include "screens/home/Calculator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_HomePlugin)

namespace corvella::testing {
namespace {

// One scroll step of the person strip on the calculator screen with an amount
// typed: the layout is prepared, announces the row under the middle, and the
// screen recalculates and mirrors its texts; then the visible cells are laid
// out.
void homeCarouselStep(benchmark::State &state)
{
    FakePlatform p;
    seedLaunchDefaults(p.settings);
    p.settings.setInteger(state.range(0), keys::maxPerson);
    Calculator home(p.services);
    home.prepare();
    for (const char key : { '8', '6', '.', '4' }) {
        const int end = static_cast<int>(home.amount()->text().size());
        home.amount()->type(end, end, QString(QChar::fromLatin1(key)));
    }
    CarouselScroll scroll(home.flowLayout(),
        CollectionViewState { { 350.0, 86.0 }, { 350.0, 86.0 }, {}, {}, home.numberOfItems() }, false);
    for (auto _ : state)
        scroll.step();
    benchmark::DoNotOptimize(home.totalPerPersonText());
}
BENCHMARK(homeCarouselStep)->Arg(10)->Arg(1000);

// A key press in the offscreen app until the total on screen shows it: the
// view's key handler, the keypad, the input filter, the recalculation and the
// label bindings. Alternates a digit and Backspace.
void keyPressToLabels(benchmark::State &state)
{
    FakePlatform p;
    seedLaunchDefaults(p.settings);
    Calculator home(p.services);
    home.prepare();
    home.pageShowing();
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({ { QStringLiteral("screen"), QVariant::fromValue(&home) } });
    view.setSource(QUrl(QStringLiteral("qrc:/Corvella/Home/CalculatorPage.qml")));
    view.resize(390, 844);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("no window");
        return;
    }
    // A real window (no window manager under Xvfb) takes keys once active;
    // offscreen they arrive either way.
    view.requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&view));
    p.mainQueue.drain();
    QCoreApplication::processEvents();
    const QQuickItem *total = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("total"));
    if (!total) {
        state.SkipWithError("no total label");
        return;
    }
    QTest::keyClick(&view, '4');
    bool typed = true;
    for (auto _ : state) {
        const QString before = total->property("text").toString();
        if (typed)
            QTest::keyClick(&view, Qt::Key_Backspace);
        else
            QTest::keyClick(&view, '5');
        typed = !typed;
        if (total->property("text").toString() == before) {
            state.SkipWithError("the label did not follow the key");
            return;
        }
    }
}
BENCHMARK(keyPressToLabels)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace corvella::testing

int main(int argc, char **argv)
{
    setenv("LC_ALL", "en_US.UTF-8", 1);
    return corvella::bench::runQuickBenchmarks(argc, argv);
}
