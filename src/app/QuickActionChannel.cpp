#include "app/QuickActionChannel.h"

#include <QCryptographicHash>
#include <QLocalSocket>

#include <unistd.h>

namespace corvella {
namespace {

constexpr int maxMessageBytes = 256;

} // namespace

QuickActionChannel::QuickActionChannel(QString serverName, QObject *parent)
    : QObject(parent)
    , m_name(std::move(serverName))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        }
    });
}

QString QuickActionChannel::serverName(const QString &settingsFile)
{
    const QByteArray hash = QCryptographicHash::hash(settingsFile.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("corvella-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash.left(12)));
}

bool QuickActionChannel::sendToRunning(const QString &serverName, const QString &type, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(type.toUtf8() + '\n');
    const bool written = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return written;
}

bool QuickActionChannel::listen()
{
    if (m_server.listen(m_name))
        return true;
    // A name left behind by an instance that crashed: nobody answers on it.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(300))
        return false;
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void QuickActionChannel::readFrom(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > maxMessageBytes)
            socket->abort();
        return;
    }
    const QString type = QString::fromUtf8(socket->readLine(maxMessageBytes)).trimmed();
    socket->disconnectFromServer();
    Q_EMIT activationRequested();
    if (!type.isEmpty())
        Q_EMIT quickActionReceived(type);
}

} // namespace corvella
