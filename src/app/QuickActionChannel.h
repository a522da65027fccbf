#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace corvella {

// Hands a quick action from a second launch to the instance already running,
// over a local socket in the user's private runtime folder, one per settings
// file. The socket goes when the channel does, so the app removes it on every
// orderly end, a termination signal included.
class QuickActionChannel final : public QObject
{
    Q_OBJECT

public:
    explicit QuickActionChannel(QString serverName, QObject *parent = nullptr);

    // One name per settings file, so instances on other profiles never meet:
    // a path in the user's runtime folder, empty when there is none.
    [[nodiscard]] static QString serverName(const QString &settingsFile);
    // Sends `type` (empty: just bring the window forward) to a running
    // instance; false when none answers.
    static bool sendToRunning(const QString &serverName, const QString &type, int timeoutMs = 1000);

    // Starts answering; false when another instance already does or there
    // is no private place for the socket.
    bool listen();

Q_SIGNALS:
    void activationRequested();
    void quickActionReceived(const QString &type);

private:
    void readFrom(QLocalSocket *socket);

    QString m_name;
    QLocalServer m_server;
};

} // namespace corvella
