#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace corvella::bench {

// Runs the event loop until `done` holds or `milliseconds` have passed;
// whether it holds.
template <typename Condition> bool processEventsUntil(Condition done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return done();
}

// Runs the event loop for `milliseconds`: past a transition or an animation.
inline void processEventsFor(int milliseconds)
{
    processEventsUntil([] { return false; }, milliseconds);
}

} // namespace corvella::bench
