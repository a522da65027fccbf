#pragma once

#include <QObject>

#include <array>

class QSocketNotifier;

namespace corvella {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop,
// so that a terminated app puts away what it holds (the settings are written
// at once, the quick-action socket is removed) just as it does on Ctrl+Q.
// The signal handler only writes the signal's number to a pipe, the one
// thing it may safely do; the event loop reads it and quits. One at a time.
class QuitOnSignals final : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignals(QObject *parent = nullptr);
    // Gives the signals back their default handling.
    ~QuitOnSignals() override;

    QuitOnSignals(const QuitOnSignals &) = delete;
    QuitOnSignals &operator=(const QuitOnSignals &) = delete;

Q_SIGNALS:
    // `signal` arrived; the event loop is asked to quit right after.
    void received(int signal);

private:
    static void handle(int signal);

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace corvella
