#include "app/remoteconfig/NetworkManager.h"
#include "app/remoteconfig/RemoteConfiguration.h"

#include "FakeUpdatePromptHost.h"
#include "TestHttpsServer.h"
#include "common/PeakMemory.h"
#include "common/QtTestSupport.h"
#include "common/RowName.h"
#include "fakes/ManualMainQueue.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace corvella::testing {
namespace {

// A self-signed certificate for 127.0.0.1, made fresh for this run.
struct Identity
{
    QSslCertificate certificate;
    QSslKey key;
};

// Runs the openssl tool and reads back the two files it wrote. If the tool cannot be started,
// takes over 20 s, exits with an error or leaves a file that cannot be opened, both members come
// back null, and SetUp reports it.
Identity makeIdentity(const QString &dir, const QString &name)
{
    const QString keyPath = dir + QLatin1Char('/') + name + QStringLiteral(".key");
    const QString certPath = dir + QLatin1Char('/') + name + QStringLiteral(".pem");
    QProcess openssl;
    // The key is left unencrypted so that it can be read without a passphrase. The address also
    // goes into subjectAltName, because that is where a client looks for an IP address when it
    // matches the certificate to the server.
    openssl.start(QStringLiteral("openssl"),
        { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
            QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
            QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
            keyPath, QStringLiteral("-out"), certPath });
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0)
        return Identity { QSslCertificate(QByteArray()), QSslKey() };
    QFile keyFile(keyPath);
    QFile certFile(certPath);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
        return Identity { QSslCertificate(QByteArray()), QSslKey() };
    return Identity { QSslCertificate(certFile.readAll(), QSsl::Pem), QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem) };
}

// Passes the transfer on and notes when it has ended, so the test can wait
// for the real network without sleeping blindly.
class ObservedSource final : public DocumentSource
{
public:
    explicit ObservedSource(DocumentSource &inner)
        : m_inner(inner)
    { }
    void fetchDocument(const QUrl &url, Completion completion) override
    {
        // The flag is set before the result is passed on, and the error is kept so that a failed
        // expectation can say why the transfer ended.
        m_inner.fetchDocument(url, [this, completion = std::move(completion)](const Result &result) {
            ended = true;
            if (const auto *error = std::get_if<NetworkError>(&result))
                lastError = *error;
            completion(result);
        });
    }

    bool ended = false;
    std::optional<NetworkError> lastError;

private:
    DocumentSource &m_inner;
};

constexpr auto demandsUpdate = R"({"force_update": "Yes", "ios_version": "2.0"})";

// A plain-HTTP server on 127.0.0.1 that answers every request with `body`:
// where a redirect to plain HTTP would lead, were it followed.
class PlainHttpServer final : public QTcpServer
{
public:
    explicit PlainHttpServer(QByteArray body)
        : m_body(std::move(body))
    {
        // No port is given, so the system picks a free one and address() reads it back.
        listen(QHostAddress::LocalHost);
    }

    [[nodiscard]] QByteArray address() const
    {
        return "http://127.0.0.1:" + QByteArray::number(serverPort()) + "/config.json";
    }
    [[nodiscard]] int requestCount() const { return m_requests; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // A request may arrive in several pieces, so the handler's calls share this buffer and the
        // answer waits for the blank line that ends the headers.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            // Emptied so that bytes arriving later do not make the same headers count twice.
            request->clear();
            ++m_requests;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
            // Closes only after the bytes still waiting to be written have gone out.
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    QByteArray m_body;
    int m_requests = 0;
};

// Whitespace in front keeps the body valid JSON: only the size limit stops it.
QByteArray hugeDemand()
{
    // One mebibyte of spaces and then a real demand: a body let through would raise a prompt, and
    // the rows that use it expect none.
    return QByteArray(1024 * 1024, ' ') + demandsUpdate;
}

using Behaviour = TestHttpsServer::Behaviour;

// The defaults describe a server that yields no usable document: its certificate is the one the
// client accepts, nothing prompts, and the guard brings up the calculator. A row therefore spells
// out only how it differs.
struct ServerRow
{
    const char *name;
    TestHttpsServer::Reply reply;
    bool trustedCertificate = true;
    // Needs a reply held back long enough that the transfer is still open when the server has seen
    // the request.
    bool guardBeforeAnswer = false;
    bool prompts = false;
    // True when a JSON object arrives before the guard, whether or not it demands an update: the
    // "No" answer sets this but not `prompts`.
    bool documentInTime = false;
    // The reply's redirect points at a live plain-HTTP server that demands an update.
    bool redirectsToPlainHttp = false;
};

void PrintTo(const ServerRow &row, std::ostream *out)
{
    *out << row.name;
}

class RemoteConfigHttpsTest : public ::testing::TestWithParam<ServerRow>
{
protected:
    static void SetUpTestSuite()
    {
        // QCoreApplication keeps referring to argc and argv for its whole life, so they must be
        // static and not locals of this function.
        static int argc = 1;
        static char name[] = "remoteconfig_https_tests";
        static char *argv[] = { name, nullptr };
        if (!QCoreApplication::instance())
            s_app = new QCoreApplication(argc, argv);
        s_dir = new QTemporaryDir;
        s_trusted = makeIdentity(s_dir->path(), QStringLiteral("trusted"));
        s_untrusted = makeIdentity(s_dir->path(), QStringLiteral("untrusted"));
    }

    static void TearDownTestSuite()
    {
        // The TLS objects are released here and not left to the destruction of statics at exit.
        s_trusted.reset();
        s_untrusted.reset();
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override
    {
        // Without TLS support there is nothing to test, so the rows are skipped and do not fail.
        if (!QSslSocket::supportsSsl())
            GTEST_SKIP() << "no TLS backend";
        ASSERT_FALSE(s_trusted->certificate.isNull()) << "openssl could not make a test certificate";
        ASSERT_FALSE(s_untrusted->key.isNull());
    }

    static inline QCoreApplication *s_app = nullptr;
    static inline QTemporaryDir *s_dir = nullptr;
    // Made once the application exists: TLS types need it.
    static inline std::optional<Identity> s_trusted;
    static inline std::optional<Identity> s_untrusted;
};

TEST_P(RemoteConfigHttpsTest, PromptsOnlyForATimelyTrustedAnswerAndNeverHangs)
{
    const ServerRow &row = GetParam();
    const Identity &served = row.trustedCertificate ? *s_trusted : *s_untrusted;
    TestHttpsServer::Reply reply = row.reply;
    std::unique_ptr<PlainHttpServer> plain;
    if (row.redirectsToPlainHttp) {
        plain = std::make_unique<PlainHttpServer>(demandsUpdate);
        ASSERT_TRUE(plain->isListening());
        reply.extraHeaders += "Location: " + plain->address() + "\r\n";
    }
    TestHttpsServer server(served.certificate, served.key, reply);
    ASSERT_TRUE(server.isListening());

    // The client's list of authorities is replaced by the first certificate alone. The second is
    // made in the same way for the same address, so the missing entry in this list is the reason
    // it is refused.
    QSslConfiguration tls = NetworkManager::systemTlsConfiguration();
    tls.setCaCertificates({ s_trusted->certificate });
    NetworkManager network(tls);
    // Much shorter than the 8 s the test waits below, so a server that falls silent ends the
    // transfer by timeout before the test gives up.
    network.setTransferTimeout(std::chrono::milliseconds { 1500 });
    ObservedSource source(network);
    ManualMainQueue queue;
    FakeUpdatePromptHost host;
    // Version 1.9 is below the demanded 2.0, so any demand that gets through shows up as a prompt.
    RemoteConfiguration remote(
        queue, source, host, { server.address().toStdString(), "https://store.example.org/x" }, "1.9");

    const PeakMemory peak;
    remote.fetchRemoteConfig();
    if (row.guardBeforeAnswer) {
        // The request is in and its answer held back: the guard strikes first.
        ASSERT_TRUE(spinUntil([&] { return server.requestCount() >= 1; }, 8000));
        ASSERT_FALSE(source.ended);
        queue.advance(5.0);
        EXPECT_EQ(host.calculatorShows, 1);
    }
    const bool ended = spinUntil([&] { return source.ended; }, 8000);
    // Whatever the server does, the transfer holds no more than a bounded amount in memory.
    if (const auto growth = peak.growthBytes()) {
        // 64LL << 20 is 64 MiB. The check is left out where no measurement is to be had, and it
        // comes before the assertion on `ended`, so memory growth is reported even for a transfer
        // that does not stop.
        EXPECT_LT(*growth, 64LL << 20) << "grew by " << (*growth >> 20) << " MiB; the server sent "
                                       << (server.bodyBytesSent() >> 20) << " MiB of body";
    }
    ASSERT_TRUE(ended) << "the transfer must end on its own";
    // Runs what the answer left on the manual queue before the alerts are counted.
    queue.drain();
    EXPECT_EQ(host.alerts.size(), row.prompts ? 1U : 0U)
        << (source.lastError ? source.lastError->domain + " " + source.lastError->description : std::string());
    // In the row where the guard went first it has already struck, and the count must stay at 1.
    // In the others this is the first moment the guard can run out.
    queue.advance(5.0);
    EXPECT_EQ(host.calculatorShows, row.documentInTime ? 0 : 1);
    EXPECT_GE(server.connectionCount(), 1);
    // With a refused certificate or a mute server the exchange need not get as far as a counted
    // request, so there the connection alone is required.
    EXPECT_GE(server.requestCount(), row.trustedCertificate && row.reply.behaviour != Behaviour::Mute ? 1 : 0);
    if (plain) {
        EXPECT_EQ(plain->requestCount(), 0) << "the redirect to plain HTTP was followed";
    }
}

// The 404 row carries a valid demand as its body, so the missing prompt shows that the status
// counts and not just the JSON. The endless row never falls silent, so it has to be stopped by
// something other than silence.
INSTANTIATE_TEST_SUITE_P(Server, RemoteConfigHttpsTest,
    ::testing::Values(ServerRow { "AnswerDemandingUpdate", { Behaviour::Answer, "200 OK", {}, demandsUpdate }, true,
                          false, true, true },
        ServerRow { "AnswerWithoutLengthDemandingUpdate",
            { Behaviour::AnswerWithoutLength, "200 OK", {}, demandsUpdate }, true, false, true, true },
        ServerRow { "AnswerNotDemandingUpdate", { Behaviour::Answer, "200 OK", {}, R"({"force_update": "No"})" }, true,
            false, false, true },
        ServerRow { "SlowAnswerAfterTheGuard", { Behaviour::Answer, "200 OK", {}, demandsUpdate, 1000 }, true, true },
        ServerRow { "NeverAnswers", { Behaviour::Silent } },
        ServerRow { "AcceptsAndNeverAnswers", { Behaviour::Mute } },
        ServerRow { "SendsForeverWithoutLength", { Behaviour::Endless } },
        ServerRow { "ClosesTheConnection", { Behaviour::Close } },
        ServerRow { "NotFound", { Behaviour::Answer, "404 Not Found", {}, demandsUpdate } },
        ServerRow { "NotJson", { Behaviour::Answer, "200 OK", {}, "<html>maintenance</html>" } },
        ServerRow { "HugeBodyAnnounced", { Behaviour::Answer, "200 OK", {}, hugeDemand() } },
        ServerRow { "HugeBodyUnannounced", { Behaviour::AnswerWithoutLength, "200 OK", {}, hugeDemand() } },
        ServerRow { .name = "RedirectToPlainHttp",
            .reply = { Behaviour::Answer, "302 Found", {}, {} },
            .redirectsToPlainHttp = true },
        ServerRow { "UntrustedCertificate", { Behaviour::Answer, "200 OK", {}, demandsUpdate }, false }),
    RowName {});

} // namespace
} // namespace corvella::testing
