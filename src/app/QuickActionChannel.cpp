#include "app/QuickActionChannel.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>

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
    // The user's private runtime folder ($XDG_RUNTIME_DIR, or a folder of
    // mode 0700 Qt makes and checks when that is unset): no other user can
    // take the name first, or even reach the socket.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    const QByteArray hash = QCryptographicHash::hash(settingsFile.toUtf8(), QCryptographicHash::Sha1).toHex();
    return runtime + QStringLiteral("/corvella-") + QString::fromLatin1(hash.left(12));
}

bool QuickActionChannel::sendToRunning(const QString &serverName, const QString &type, int timeoutMs)
{
    if (serverName.isEmpty())
        return false;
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
    if (m_name.isEmpty())
        return false;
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
