// One table of Corvella's speed beside the floors any Qt Quick app stands on,
// every figure measured in this run, with Qt's default scene graph and the
// software one side by side:
// - process start to the first frame (and the processor time it took, steadier
//   on a busy machine), and the peak resident memory, of a bare
//   Qt Quick window (a rectangle), a bare Qt Quick Controls window (a label, a
//   slider and a button), Corvella on a fresh profile (the onboarding comes
//   first) and on a returning one (the calculator comes first); medians of
//   several launches, taken in turns so that a slow moment hits all alike;
// - a key press to the updated labels, a person-strip step at 1000 persons, a
//   theme change to the next frame and opening the 1000-row split picker, as
//   the screen and theme benchmarks measure them (their medians, read from
//   their JSON output).
// Ratios are to the bare Controls window. The platform is the caller's
// (QT_QPA_PLATFORM, offscreen when unset): run it under xvfb-run for a real
// window.
//
//   speed_table [--runs N] [--app PATH] [--start-only]
//   (--app: another build of corvella, to compare; --start-only: no benchmarks)
#include "FirstFrame.h"
#include "core/SettingsKeys.h"
#include "platform/qt/JsonSettingsBackend.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace corvella::bench {
namespace {

constexpr int defaultRuns = 7;
// Long enough for the work an app defers past its first frame.
constexpr int settleMilliseconds = 1000;

struct SceneGraph
{
    const char *title;
    const char *backend; // QT_QUICK_BACKEND; empty for Qt's default
};
constexpr std::array sceneGraphs { SceneGraph { "default scene graph", "" }, SceneGraph { "software", "software" } };

enum class Profile { Empty, Fresh, Returning };

struct Program
{
    const char *title;
    const char *path; // none: the app under measurement
    Profile profile;
};
constexpr std::array programs {
    Program { "bare Qt Quick window (Rectangle)", CORVELLA_BARE_WINDOW, Profile::Empty },
    Program { "bare Qt Quick Controls window", CORVELLA_BARE_CONTROLS_WINDOW, Profile::Empty },
    Program { "Corvella, fresh profile (onboarding)", nullptr, Profile::Fresh },
    Program { "Corvella, returning profile (calculator)", nullptr, Profile::Returning },
};
constexpr std::size_t controlsFloor = 1;

struct Interaction
{
    const char *title;
    const char *program;
    const char *benchmark; // the run name in the program's output
    double scale; // from seconds to the unit shown
    const char *unit;
};
constexpr std::array interactions {
    Interaction { "key press to updated labels", CORVELLA_HOME_SCREEN_BENCH, "keyPressToLabels", 1e3, "ms" },
    Interaction { "strip step at 1000 persons", CORVELLA_HOME_SCREEN_BENCH, "homeCarouselStep/1000", 1e6, "µs" },
    Interaction { "theme change to the next frame", CORVELLA_THEME_CHANGE_BENCH, "themeChangeToFrame", 1e3, "ms" },
    Interaction { "split picker (1000 rows) to its frame", CORVELLA_MENU_BENCH, "openLimitPicker/2", 1e3, "ms" },
};

double median(std::vector<double> values)
{
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

QString platform()
{
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    return chosen.isEmpty() ? QStringLiteral("offscreen") : chosen;
}

QProcessEnvironment environment(const QString &home, const SceneGraph &graph)
{
    QProcessEnvironment env = profileEnvironment(home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform());
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QString::fromLatin1(graph.backend));
    return env;
}

// A profile whose owner has been through the onboarding once.
void makeReturning(const QString &home)
{
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    JsonSettingsBackend(JsonSettingsBackend::defaultFilePath()).setValue(keys::isWelcom, true);
}

struct Launches
{
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    std::vector<double> peakMiB;
};

// Every program launched `runs` times, in turns. A fresh profile is a new
// empty one each time; the returning profile is kept from launch to launch,
// as a returning user's is.
std::array<Launches, programs.size()> launchAll(const SceneGraph &graph, int runs, const QString &app)
{
    QTemporaryDir returning;
    makeReturning(returning.path());
    std::array<Launches, programs.size()> launches;
    for (int run = -1; run < runs; ++run) { // run -1 warms the disk cache
        for (std::size_t i = 0; i < programs.size(); ++i) {
            QTemporaryDir fresh;
            const QString home = programs[i].profile == Profile::Returning ? returning.path() : fresh.path();
            const QString program = programs[i].path ? QString::fromLatin1(programs[i].path) : app;
            const FirstFrame launch = launchToFirstFrame(program, {}, environment(home, graph), settleMilliseconds);
            if (run < 0 || !launch.drawn())
                continue;
            launches[i].seconds.push_back(launch.seconds);
            launches[i].cpuSeconds.push_back(launch.cpuSeconds);
            launches[i].peakMiB.push_back(launch.peakMiB);
        }
    }
    return launches;
}

// The median real time of one benchmark of `program`, in seconds.
std::optional<double> benchmarkMedian(const Interaction &interaction, const SceneGraph &graph)
{
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(environment(home.path(), graph));
    process.setStandardErrorFile(QProcess::nullDevice());
    const QString name = QString::fromLatin1(interaction.benchmark);
    process.start(QString::fromLatin1(interaction.program),
        { QStringLiteral("--benchmark_filter=^%1$").arg(name), QStringLiteral("--benchmark_format=json"),
            QStringLiteral("--benchmark_repetitions=3"), QStringLiteral("--benchmark_report_aggregates_only=true") });
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return std::nullopt;
    const QJsonArray results = QJsonDocument::fromJson(process.readAllStandardOutput())[u"benchmarks"].toArray();
    for (const QJsonValue &result : results) {
        if (result[u"run_name"].toString() != name || result[u"aggregate_name"].toString() != u"median")
            continue;
        const QString unit = result[u"time_unit"].toString();
        const double perSecond = unit == u"ns" ? 1e9 : unit == u"us" ? 1e6 : unit == u"ms" ? 1e3 : 1.0;
        return result[u"real_time"].toDouble() / perSecond;
    }
    return std::nullopt;
}

// Three significant digits down to a thousandth.
int decimals(double value)
{
    return value < 1.0 ? 3 : value < 10.0 ? 2 : 1;
}

class Table
{
public:
    explicit Table(QTextStream &out)
        : m_out(out)
    { }

    void heading(const QString &title) { m_out << title << '\n'; }

    // A row of one value per scene graph, each with its ratio to `floors` when given.
    void row(const QString &title, const std::vector<double> &values, const char *unit,
        const std::vector<double> &floors = {})
    {
        m_out << "  " << title.leftJustified(titleWidth, u' ');
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QString value = values[i] < 0
                ? QStringLiteral("failed")
                : QStringLiteral("%1 %2").arg(values[i], 0, 'f', decimals(values[i])).arg(QString::fromUtf8(unit));
            const QString ratio = floors.empty() || values[i] < 0 || floors[i] <= 0
                ? QString()
                : QStringLiteral("%1x").arg(values[i] / floors[i], 0, 'f', 2);
            m_out << value.rightJustified(valueWidth, u' ') << ratio.rightJustified(ratioWidth, u' ');
        }
        m_out << '\n';
    }

    void columns()
    {
        m_out << QString().leftJustified(titleWidth + 2, u' ');
        for (const SceneGraph &graph : sceneGraphs)
            m_out << QString::fromLatin1(graph.title).rightJustified(valueWidth + ratioWidth, u' ');
        m_out << '\n' << QString().leftJustified(titleWidth + 2, u' ');
        for (std::size_t i = 0; i < sceneGraphs.size(); ++i)
            m_out << QStringLiteral("value").rightJustified(valueWidth, u' ')
                  << QStringLiteral("/Controls").rightJustified(ratioWidth, u' ');
        m_out << '\n';
    }

private:
    static constexpr int titleWidth = 44;
    static constexpr int valueWidth = 14;
    static constexpr int ratioWidth = 11;
    QTextStream &m_out;
};

// The value after `option`, or none.
QString optionValue(const QStringList &arguments, const char *option)
{
    const qsizetype at = arguments.indexOf(QLatin1String(option));
    return at >= 0 ? arguments.value(at + 1) : QString();
}

} // namespace
} // namespace corvella::bench

int main(int argc, char **argv)
{
    using namespace corvella::bench;
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int chosenRuns = optionValue(arguments, "--runs").toInt();
    const int runs = chosenRuns > 0 ? chosenRuns : defaultRuns;
    const QString chosenApp = optionValue(arguments, "--app");
    const QString app = chosenApp.isEmpty() ? QStringLiteral(CORVELLA_BINARY) : chosenApp;
    const bool startOnly = arguments.contains(QStringLiteral("--start-only"));

    std::vector<std::array<Launches, programs.size()>> launches;
    std::vector<std::vector<double>> interactionTimes(interactions.size());
    for (const SceneGraph &graph : sceneGraphs) {
        launches.push_back(launchAll(graph, runs, app));
        for (std::size_t i = 0; i < interactions.size() && !startOnly; ++i)
            interactionTimes[i].push_back(
                benchmarkMedian(interactions[i], graph).value_or(-1.0) * interactions[i].scale);
    }
    // Per scene graph, the median of `field` for one program, times `scale`.
    auto medians = [&launches](std::size_t program, std::vector<double> Launches::*field, double scale) {
        std::vector<double> values;
        for (const auto &graph : launches) {
            const double value = median(graph[program].*field);
            values.push_back(value < 0 ? value : value * scale);
        }
        return values;
    };

    QTextStream out(stdout);
    Table table(out);
    out << "Platform " << platform() << ", " << app << ", medians of " << runs << " launches\n";
    table.columns();
    table.heading(QStringLiteral("Process start to the first frame"));
    for (std::size_t i = 0; i < programs.size(); ++i)
        table.row(QString::fromLatin1(programs[i].title), medians(i, &Launches::seconds, 1e3), "ms",
            medians(controlsFloor, &Launches::seconds, 1e3));
    table.heading(QStringLiteral("Processor time to the first frame (all threads)"));
    for (std::size_t i = 0; i < programs.size(); ++i)
        table.row(QString::fromLatin1(programs[i].title), medians(i, &Launches::cpuSeconds, 1e3), "ms",
            medians(controlsFloor, &Launches::cpuSeconds, 1e3));
    table.heading(QStringLiteral("Peak memory (VmHWM)"));
    for (std::size_t i = 0; i < programs.size(); ++i)
        table.row(QString::fromLatin1(programs[i].title), medians(i, &Launches::peakMiB, 1.0), "MiB",
            medians(controlsFloor, &Launches::peakMiB, 1.0));
    if (startOnly)
        return 0;
    table.heading(QStringLiteral("In the app's screens (medians of the benchmarks)"));
    for (std::size_t i = 0; i < interactions.size(); ++i)
        table.row(QString::fromLatin1(interactions[i].title), interactionTimes[i], interactions[i].unit);
    return 0;
}
