// The floor start-up is measured against: a bare Qt Quick window with one
// rectangle, reporting its first frame the way Corvella does.
#include <QGuiApplication>
#include <QQuickView>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setSource(QUrl(QStringLiteral(
        "data:text/plain,import QtQuick%0ARectangle { width: 390; height: 844; color: \"%23F2F2F7\" }")));
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view, [] { QTextStream(stderr) << "first frame\n"; },
        Qt::SingleShotConnection);
    view.show();
    return QGuiApplication::exec();
}
