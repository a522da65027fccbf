/*
 * Parses the command line, tries to hand the launch to a running instance, and otherwise runs the
 * app's event loop. The hand-over comes before QGuiApplication is made, so a second launch ends
 * without opening a window-system connection. The process returns 0 for help, version or a
 * hand-over, 2 for a bad command line and 1 when the app does not start.
 */
#include "app/App.h"
#include "app/AppConstants.h"
#include "app/LaunchOptions.h"
#include "app/QuickActionChannel.h"
#include "app/QuitOnSignals.h"
#include "corvella/BuildConfig.h"
#include "platform/qt/JsonSettingsBackend.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace corvella;

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QString::fromUtf8(build::appName.data()));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(build::appVersion.data()));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    const LaunchOptions options = LaunchOptions::parse(arguments);
    switch (options.outcome) {
    case LaunchOptions::Outcome::Help:
    case LaunchOptions::Outcome::Version:
        QTextStream(stdout) << options.message;
        return 0;
    case LaunchOptions::Outcome::Error:
        QTextStream(stderr) << "corvella: " << options.message << "\nTry 'corvella --help'.\n";
        return 2;
    case LaunchOptions::Outcome::Run:
        break;
    }

    // A second launch hands its quick action (or just itself) to the running window.
    if (options.screenshotsDir.isEmpty() && options.screenshotFile.isEmpty()
        && QuickActionChannel::sendToRunning(QuickActionChannel::serverName(JsonSettingsBackend::defaultFilePath()),
            options.quickAction.value_or(QString())))
        return 0;

    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(build::appName.data()));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(build::appId));

    // A terminated app ends as on Ctrl+Q: settings written, socket removed.
    QuitOnSignals quitOnSignals;
    // Declared after quitOnSignals, so it is destroyed first and termination signals stay handled
    // while it is torn down.
    App app(options);
    if (!app.start())
        return 1;
    const int status = QGuiApplication::exec();
    // A loop that ends with 0 can still give a failure: with app.exitStatus() at 1 the process
    // returns 1.
    return status != 0 ? status : app.exitStatus();
}
