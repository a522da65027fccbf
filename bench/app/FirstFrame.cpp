/*
 * Measures one launch of a program from outside, by watching its error output and reading its
 * /proc entries. The caller builds an environment with profileEnvironment() and hands it to
 * launchToFirstFrame(), which waits for the marker line, samples processor time, lets the program
 * settle, then samples peak memory. Both samples need the process alive, so they come before the
 * kill.
 */
#include "FirstFrame.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>

namespace corvella::bench {
namespace {

constexpr int firstFrameTimeoutMs = 20000;

// The "VmHWM:  12345 kB" line of /proc/<pid>/status, in MiB; 0 when unreadable.
double peakResidentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    // A blank line still holds its newline, so an empty read means the end of the file.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // "VmHWM:  204800 kB" is cut to "204800 kB", then 204800, giving 200 MiB.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

// The time on a processor of every live thread of `pid`, from the first
// field of each /proc/<pid>/task/<tid>/schedstat (nanoseconds).
double cpuSeconds(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double seconds = 0.0;
    // A thread that ends between the listing and the open is skipped, and its time is not counted.
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            seconds += schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return seconds;
}

} // namespace

QProcessEnvironment profileEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("corvella.shell.debug=true"));
    // Without this Qt may log elsewhere when the error output is a pipe, and the marker would
    // never arrive.
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    return env;
}

FirstFrame launchToFirstFrame(const QString &program, const QStringList &arguments,
    const QProcessEnvironment &environment, int settleMilliseconds)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    // waitForReadyRead() wakes for the read channel only.
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray log;
    const QDeadlineTimer deadline(firstFrameTimeoutMs);
    // The log accumulates, so a marker split between two reads is still found. An early exit or
    // the deadline leaves `seconds` at -1.
    while (!log.contains("first frame") && !deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        log += process.readAllStandardError();
    }
    FirstFrame launch;
    if (log.contains("first frame")) {
        // The clock is read before /proc, so the sampling does not count.
        launch.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        launch.cpuSeconds = cpuSeconds(process.processId());
        // Its error output keeps being read, so the program never blocks on a full pipe.
        const QDeadlineTimer settled(settleMilliseconds);
        while (!settled.hasExpired() && process.state() != QProcess::NotRunning) {
            // At least 1 ms, even if the time runs out after the loop's check.
            process.waitForReadyRead(static_cast<int>(std::max<qint64>(1, settled.remainingTime())));
            process.readAllStandardError();
        }
        launch.peakMiB = peakResidentMiB(process.processId());
    }
    process.kill();
    // Reaps the process before the caller can remove its profile folder.
    process.waitForFinished();
    return launch;
}

} // namespace corvella::bench
