#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <functional>

// Under the leak checker: fontconfig keeps a cache for the life of the process.
// Inline and kept, so every test source of a binary may include this header
// while the sanitizer runtime still finds the one definition it looks up.
extern "C" [[gnu::used]] inline const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

namespace corvella::testing {

// Turns the real event loop until `done` holds or `timeoutMs` has passed, for
// the few tests that need Qt itself (windows, animations, sockets) to move on;
// returns whether `done` held in the end.
inline bool spinUntil(const std::function<bool()> &done, int timeoutMs = 3000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return done();
}

// Turns the event loop for `ms` whatever happens, to let layouts and transfers settle.
inline void spinFor(int ms)
{
    spinUntil([] { return false; }, ms);
}

} // namespace corvella::testing
