// Start-up: from starting the process to its first frame on screen, for
// Corvella and for a bare Qt Quick window measured in the same run. Offscreen
// with the software renderer, on an empty profile each time.
#include "FirstFrame.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

double secondsToFirstFrame(const QString &program)
{
    QTemporaryDir home;
    QProcessEnvironment env = corvella::bench::profileEnvironment(home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return corvella::bench::launchToFirstFrame(program, {}, env).seconds;
}

void run(benchmark::State &state, const char *program)
{
    for (auto _ : state) {
        const double seconds = secondsToFirstFrame(QString::fromLatin1(program));
        if (seconds < 0) {
            state.SkipWithError("no first frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_BareQuickWindow(benchmark::State &state)
{
    run(state, CORVELLA_BARE_WINDOW);
}

void BM_CorvellaFirstFrame(benchmark::State &state)
{
    run(state, CORVELLA_BINARY);
}

BENCHMARK(BM_BareQuickWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);
BENCHMARK(BM_CorvellaFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
