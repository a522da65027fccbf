/*
 * Serves one canned reply per connection over TLS on the loopback interface, or fails in the way
 * the reply asks for. Unless the connection is to stay mute, its descriptor becomes a TLS socket
 * owned by the server; once the request headers are complete, a timer passes the socket on to be
 * answered, aborted, left waiting or fed without end. All of it runs on signals, so the event loop
 * must keep turning.
 */
#include "TestHttpsServer.h"

#include <QSslSocket>
#include <QTimer>

namespace corvella::testing {

TestHttpsServer::TestHttpsServer(QSslCertificate certificate, QSslKey key, Reply reply)
    : m_certificate(std::move(certificate))
    , m_key(std::move(key))
    , m_reply(std::move(reply))
{
    // With no port given the system picks a free one, which address() reads back through
    // serverPort().
    listen(QHostAddress::LocalHost);
}

QString TestHttpsServer::address() const
{
    return QStringLiteral("https://127.0.0.1:%1/config.json").arg(serverPort());
}

void TestHttpsServer::incomingConnection(qintptr descriptor)
{
    ++m_connections;
    if (m_reply.behaviour == Behaviour::Mute) {
        // Held open, never read from or written to.
        auto *held = new QTcpSocket(this);
        if (!held->setSocketDescriptor(descriptor))
            delete held;
        return;
    }
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, request] {
        // Headers may arrive in pieces. Only the read that brings in the blank line counts the
        // request and schedules a reply; later bytes are gathered but start nothing.
        const bool wasComplete = request->contains("\r\n\r\n");
        request->append(socket->readAll());
        if (wasComplete || !request->contains("\r\n\r\n"))
            return;
        ++m_requests;
        // With the socket as context, the timer is dropped if the socket is deleted during the
        // delay.
        QTimer::singleShot(m_reply.delayMs, socket, [this, socket] { respond(socket); });
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void TestHttpsServer::respond(QSslSocket *socket)
{
    switch (m_reply.behaviour) {
    case Behaviour::Silent:
    case Behaviour::Mute:
        return;
    case Behaviour::Close:
        socket->abort();
        return;
    case Behaviour::Endless:
        socket->write("HTTP/1.1 " + m_reply.statusLine + "\r\nContent-Type: application/json\r\n\r\n");
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, [this, socket] { pump(socket); });
        pump(socket);
        return;
    case Behaviour::Answer:
    case Behaviour::AnswerWithoutLength:
        break;
    }
    QByteArray head = "HTTP/1.1 " + m_reply.statusLine + "\r\nContent-Type: application/json\r\n";
    if (m_reply.behaviour == Behaviour::Answer)
        head += "Content-Length: " + QByteArray::number(m_reply.body.size()) + "\r\n";
    head += m_reply.extraHeaders + "Connection: close\r\n\r\n";
    socket->write(head);
    socket->write(m_reply.body);
    // Closes only after the pending writes have gone out, unlike abort() above.
    socket->disconnectFromHost();
}

void TestHttpsServer::pump(QSslSocket *socket)
{
    constexpr qint64 chunk = 16 * 1024;
    // Spaces keep the body a valid beginning of a JSON document: only a limit stops it.
    static const QByteArray spaces(chunk, ' ');
    // Plain and encrypted backlog count together: from empty, four chunks make 65536 bytes and the
    // loop stops until encryptedBytesWritten calls it again.
    while (socket->state() == QAbstractSocket::ConnectedState
        && socket->bytesToWrite() + socket->encryptedBytesToWrite() < 4 * chunk) {
        socket->write(spaces);
        m_bodyBytesSent += chunk;
    }
}

} // namespace corvella::testing
