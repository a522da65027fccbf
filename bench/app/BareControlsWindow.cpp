// The second floor start-up is measured against: a bare Qt Quick Controls
// window with a label, a slider and a button, what any app built on the
// controls loads, reporting its first frame the way Corvella does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    Column {
        anchors.centerIn: parent
        spacing: 16
        Label { text: "Tip" }
        Slider { from: 0; to: 100; value: 15 }
        Button { text: "Split" }
    }
})");
    const auto roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { QTextStream(stderr) << "first frame\n"; },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
