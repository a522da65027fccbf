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

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void respond(QSslSocket *socket);

    QSslCertificate m_certificate;
    QSslKey m_key;
    Reply m_reply;
    int m_requests = 0;
};

} // namespace corvella::testing
