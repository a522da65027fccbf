/*
 * Finds out whether the desktop has a handler for a scheme by running one xdg-mime process per
 * scheme at a time, without blocking. A caller gets the kept answer at once or is parked in
 * m_waiting while ask() runs the process. Finish, failed start and timeout each drop the process
 * from m_asking and then go through answered(), which stores the result and calls everyone
 * waiting.
 */
#include "platform/qt/SchemeHandlers.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSchemes, "corvella.schemes")

namespace corvella {

SchemeHandlers::SchemeHandlers(QString xdgMime, int answerTimeoutMs, QObject *parent)
    : QObject(parent)
    , m_xdgMime(std::move(xdgMime))
    , m_timeoutMs(answerTimeoutMs)
{ }

SchemeHandlers::~SchemeHandlers()
{
    // Questions still out are dropped with their processes; nobody is called.
    for (QProcess *process : std::as_const(m_asking)) {
        // Disconnected before the kill, so that the process ending cannot run a handler that
        // changes m_asking during this loop.
        process->disconnect(this);
        process->kill();
        // Waits at most 100 ms for each process.
        process->waitForFinished(100);
        delete process;
    }
}

QString SchemeHandlers::findXdgMime()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
}

std::optional<SchemeHandlers::Handler> SchemeHandlers::known(const QString &scheme) const
{
    const auto found = m_known.constFind(scheme);
    return found == m_known.constEnd() ? std::nullopt : std::optional(*found);
}

void SchemeHandlers::whenKnown(const QString &scheme, std::function<void(Handler)> answer)
{
    if (const std::optional<Handler> handler = known(scheme)) {
        if (*handler == Handler::None || *handler == Handler::NoAnswer)
            ask(scheme); // for the next time
        answer(*handler);
        return;
    }
    // Queued before asking, because ask() answers within the same call when there is no program to
    // run.
    m_waiting[scheme].push_back(std::move(answer));
    ask(scheme);
}

void SchemeHandlers::ask(const QString &scheme)
{
    if (m_asking.contains(scheme))
        return;
    if (m_xdgMime.isEmpty()) {
        answered(scheme, Handler::CannotAsk);
        return;
    }
    auto *process = new QProcess;
    m_asking.insert(scheme, process);
    auto *timeout = new QTimer(process);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, this, [this, scheme, process] {
        qCInfo(lcSchemes) << "xdg-mime did not answer for" << scheme << "in time";
        process->disconnect(this);
        process->kill();
        process->deleteLater();
        m_asking.remove(scheme);
        answered(scheme, Handler::NoAnswer);
    });
    connect(process, &QProcess::finished, this, [this, scheme, process](int exitCode, QProcess::ExitStatus status) {
        // A clean exit that prints only a newline still counts as None.
        const bool named
            = status == QProcess::NormalExit && exitCode == 0 && !process->readAllStandardOutput().trimmed().isEmpty();
        process->disconnect(this);
        process->deleteLater();
        m_asking.remove(scheme);
        answered(scheme, named ? Handler::Registered : Handler::None);
    });
    connect(process, &QProcess::errorOccurred, this, [this, scheme, process](QProcess::ProcessError error) {
        // Without a start there is no finished(), so this case has to be settled here.
        if (error != QProcess::FailedToStart)
            return; // a crash or kill ends in finished()
        process->disconnect(this);
        process->deleteLater();
        m_asking.remove(scheme);
        answered(scheme, Handler::CannotAsk);
    });
    timeout->start(m_timeoutMs);
    process->start(m_xdgMime,
        { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme });
}

void SchemeHandlers::answered(const QString &scheme, Handler handler)
{
    qCDebug(lcSchemes) << scheme << static_cast<int>(handler);
    m_known.insert(scheme, handler);
    // Taken out of the map first: a callback may call whenKnown() again, which must not alter the
    // list being walked.
    const std::vector<std::function<void(Handler)>> waiting = m_waiting.take(scheme);
    for (const auto &answer : waiting)
        answer(handler);
}

} // namespace corvella
