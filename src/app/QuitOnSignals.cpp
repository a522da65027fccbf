/*
 * Carries a termination signal out of the handler through a non-blocking pipe into the event loop,
 * which reports it and quits. The pipe is file-wide because the static handler has no object to
 * reach, so a second live instance installs nothing. The pipe must exist before the handlers are
 * installed.
 */
#include "app/QuitOnSignals.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSignals, "corvella.signals")

namespace corvella {
namespace {

constexpr std::array handledSignals { SIGTERM, SIGINT, SIGHUP };
// The pipe between the handler and the event loop: read end, write end.
std::array<int, 2> signalPipe { -1, -1 };

} // namespace

QuitOnSignals::QuitOnSignals(QObject *parent)
    : QObject(parent)
{
    // A non-negative read end means another instance holds the pipe; m_notifier then stays null,
    // which tells the destructor to leave pipe and handlers alone.
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcSignals) << "termination signals keep their default handling";
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        // Empties the pipe, so signals that pile up share one quit; O_NONBLOCK makes the last read
        // fail instead of block.
        while (::read(signalPipe[0], &number, 1) == 1) {
            qCInfo(lcSignals) << "signal" << number << "received: quitting";
            Q_EMIT received(number);
        }
        QCoreApplication::quit();
    });
    struct sigaction action
    {
    };
    action.sa_handler = &QuitOnSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : handledSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitOnSignals::~QuitOnSignals()
{
    if (!m_notifier)
        return;
    // Default handling comes back before the pipe closes, or a signal in between would write to a
    // closed descriptor.
    for (const int signal : handledSignals)
        std::signal(signal, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe = { -1, -1 };
}

void QuitOnSignals::handle(int signal)
{
    // Only async-signal-safe calls here: one write, errno left as it was.
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

} // namespace corvella
