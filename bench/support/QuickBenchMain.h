#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace corvella::bench {

// The main() of a benchmark program that shows Qt Quick windows: offscreen
// with the software scene graph, unless the caller chose a platform or a
// scene graph (an empty QT_QUICK_BACKEND picks Qt's default one).
inline int runQuickBenchmarks(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace corvella::bench
