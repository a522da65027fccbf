/*
 * Turns the command line into a LaunchOptions value without exiting or printing, so the caller
 * acts on the outcome and message. Parsing runs in stages that may each return early: syntax
 * errors, then help, then version, then the checks on single options, and last stray arguments.
 * The first problem found is the one reported. Fields already filled stay set in a failed result,
 * so the outcome must be read before the rest.
 */
#include "app/LaunchOptions.h"

#include "platform/qt/DesktopEntryQuickActions.h"
#include "themes/ThemeCatalogue.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace corvella {
namespace {

// Signed, to compare with the int that toInt gives.
constexpr int themeCount = static_cast<int>(themeCatalogueSize);

} // namespace

LaunchOptions LaunchOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Corvella: tip calculator and bill splitter."));
    const QCommandLineOption help(
        QStringList { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(
        QStringList { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("Show the version and exit."));
    const QCommandLineOption idiom(QStringLiteral("idiom"),
        QStringLiteral("Open the window at a phone's size (default) or a tablet's; the layout follows its width."),
        QStringLiteral("phone|pad"));
    const QCommandLineOption quickAction(QString::fromLatin1(DesktopEntryQuickActions::quickActionOption),
        QStringLiteral("Start with a quick action: theme, bugs or remove; "
                       "a running Corvella takes it over."),
        QStringLiteral("TYPE"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Save the window as a PNG once it has settled, then exit."), QStringLiteral("FILE"));
    const QCommandLineOption delay(QStringLiteral("screenshot-delay"),
        QStringLiteral("Take the screenshot this long after start instead."), QStringLiteral("SECONDS"));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
        QStringLiteral("Save every screen as DIR/<screen>.png (settings kept in "
                       "memory), then exit."),
        QStringLiteral("DIR"));
    const QCommandLineOption theme(QStringLiteral("theme"),
        QStringLiteral("Start with theme N (0 the plain look, 1 to 23 the gradients), "
                       "kept as if chosen on the theme screen."),
        QStringLiteral("N"));
    parser.addOptions({ help, version, idiom, quickAction, screenshot, delay, screenshots, theme });

    LaunchOptions options;
    // parse() only reports failure, where process() would print the error and end the program
    // itself.
    if (!parser.parse(arguments)) {
        options.outcome = Outcome::Error;
        options.message = parser.errorText();
        return options;
    }
    // Help wins over version when both are given, and either skips the value checks below: --help
    // --idiom=tv still shows the help.
    if (parser.isSet(help)) {
        options.outcome = Outcome::Help;
        // Parsed before the application object exists, so the parser cannot name the program itself.
        const QString program
            = arguments.isEmpty() ? QStringLiteral("corvella") : QFileInfo(arguments.first()).fileName();
        // The pattern swaps just the first word after the usage heading; a program started as
        // /opt/bin/corvella is shown as corvella.
        options.message = parser.helpText().replace(
            QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: ") + program);
        return options;
    }
    if (parser.isSet(version)) {
        options.outcome = Outcome::Version;
        options.message = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        return options;
    }
    // Marks the shared result as failed and returns a copy of it, so a check can report and leave
    // in one statement.
    auto fail = [&options](const QString &text) {
        options.outcome = Outcome::Error;
        options.message = text;
        return options;
    };
    if (parser.isSet(idiom)) {
        const QString value = parser.value(idiom);
        if (value != QLatin1String("pad") && value != QLatin1String("phone"))
            return fail(QStringLiteral("--idiom takes phone or pad, not \"%1\"").arg(value));
        options.pad = value == QLatin1String("pad");
    }
    if (parser.isSet(quickAction))
        options.quickAction = parser.value(quickAction);
    // An option that was not given has an empty value, which DesktopApp reads as no screenshot
    // wanted.
    options.screenshotFile = parser.value(screenshot);
    options.screenshotsDir = parser.value(screenshots);
    if (parser.isSet(delay)) {
        bool ok = false;
        options.screenshotDelaySeconds = parser.value(delay).toDouble(&ok);
        // A negative delay is refused because below 0 is the field's mark for no delay given; 0
        // and 3600 themselves pass.
        if (!ok || options.screenshotDelaySeconds < 0 || options.screenshotDelaySeconds > 3600)
            return fail(
                QStringLiteral("--screenshot-delay takes a number of seconds, not \"%1\"").arg(parser.value(delay)));
        // Needs screenshotFile filled in above; --screenshots alone does not satisfy it.
        if (options.screenshotFile.isEmpty())
            return fail(QStringLiteral("--screenshot-delay goes with --screenshot FILE"));
    }
    if (parser.isSet(theme)) {
        bool ok = false;
        const int index = parser.value(theme).toInt(&ok);
        // The upper bound is inclusive since 0 is the plain look: with 23 themes, 23 passes and 24
        // fails.
        if (!ok || index < 0 || index > themeCount)
            return fail(QStringLiteral("--theme takes a number from 0 to %1, not \"%2\"")
                            .arg(themeCount)
                            .arg(parser.value(theme)));
        options.theme = index;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    return options;
}

} // namespace corvella
