#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

class QSslSocket;

namespace corvella::testing {

// A one-document HTTPS server on 127.0.0.1 that misbehaves on request.
class TestHttpsServer final : public QTcpServer
{
public:
    enum class Behaviour {
        Answer, // status line, headers with the length, body
        AnswerWithoutLength, // body delimited by closing the connection
        Close, // closes the connection once the request is in
        Silent, // reads the request and never answers
        Mute, // accepts the connection and never answers, not even the TLS handshake
        Endless, // status line and headers without a length, then a body that never ends
    };

    struct Reply
    {
        Behaviour behaviour = Behaviour::Answer;
        QByteArray statusLine = "200 OK";
        QByteArray extraHeaders {};
        QByteArray body {};
        int delayMs = 0;
    };

    TestHttpsServer(QSslCertificate certificate, QSslKey key, Reply reply);

    [[nodiscard]] QString address() const;
    [[nodiscard]] int requestCount() const { return m_requests; }
    // Accepted connections, whether a request came or not.
    [[nodiscard]] int connectionCount() const { return m_connections; }
    // Body bytes handed to TLS so far (Endless: how much the client let come).
    [[nodiscard]] qint64 bodyBytesSent() const { return m_bodyBytesSent; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void respond(QSslSocket *socket);
    // Endless: tops the socket up while little is waiting, so the server's
    // own buffers stay small however long the client keeps reading.
    void pump(QSslSocket *socket);

    QSslCertificate m_certificate;
    QSslKey m_key;
    Reply m_reply;
    int m_requests = 0;
    int m_connections = 0;
    qint64 m_bodyBytesSent = 0;
};

} // namespace corvella::testing
