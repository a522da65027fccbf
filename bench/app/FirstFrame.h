#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace corvella::bench {

// One launch of a program that writes "first frame" to its standard error
// once its window has drawn: the time from starting the process to that line,
// and the process's peak resident memory (VmHWM) read just before it is
// killed, `settleMilliseconds` after the first frame so that work the program
// defers past its first frame counts too. Also the processor time its
// threads had used by the first frame, which a busy machine disturbs less
// than the time on the clock.
struct FirstFrame
{
    double seconds = -1.0; // negative: no first frame
    double cpuSeconds = 0.0;
    double peakMiB = 0.0;

    [[nodiscard]] bool drawn() const { return seconds >= 0.0; }
};

[[nodiscard]] FirstFrame launchToFirstFrame(const QString &program, const QStringList &arguments,
    const QProcessEnvironment &environment, int settleMilliseconds = 0);

// The environment of a launch on the profile in `home`: the XDG folders
// inside it and the first frame logged.
[[nodiscard]] QProcessEnvironment profileEnvironment(const QString &home);

} // namespace corvella::bench
