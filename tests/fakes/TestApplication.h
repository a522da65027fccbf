#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

namespace corvella::testing {

// The one application object a test binary needs for its event loop and
// deferred deletes; created on first use and kept for the whole run.
template <class Application = QCoreApplication> void ensureApplication()
{
    static int argc = 1;
    static char name[] = "corvella_tests";
    static char *argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        new Application(argc, argv);
}

} // namespace corvella::testing
