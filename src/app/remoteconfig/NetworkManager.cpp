/*
 * Fetches a JSON document over the network and reports either its top-level object or a
 * NetworkError. fetchDocument starts the GET and returns; handlers on the reply then enforce the
 * size limit while the body arrives. The finished handler sorts the outcome into data or an error
 * and hands both to decodeResponse, which calls the completion.
 */
#include "app/remoteconfig/NetworkManager.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>

#include <memory>

namespace corvella {

Q_LOGGING_CATEGORY(lcNetwork, "corvella.network")

NetworkManager::NetworkManager(const QSslConfiguration &tls, QObject *parent)
    : QObject(parent)
    , m_tls(tls)
{
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QSslConfiguration NetworkManager::systemTlsConfiguration()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Set explicitly so that peers are verified even if the application has changed the default
    // configuration; only this copy is altered.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return tls;
}

void NetworkManager::fetchDocument(const QUrl &url, Completion completion)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(m_tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(m_transferTimeout.count()));

    QNetworkReply *reply = m_network.get(request);
    // Set before abort() so the finished handler tells a cut-off body from a cancelled transfer.
    auto tooLarge = std::make_shared<bool>(false);
    // The announced length stops a large body early; the buffered count catches one whose length
    // is missing or understated. Nothing reads the reply before it finishes, so bytesAvailable()
    // covers the whole body so far. 65536 bytes pass, 65537 are cut off.
    auto enforceLimit = [reply, tooLarge] {
        if (*tooLarge)
            return;
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 limit = remoteconfig::maxDocumentBytes;
        if ((announced.isValid() && announced.toLongLong() > limit) || reply->bytesAvailable() > limit) {
            *tooLarge = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, enforceLimit);
    connect(reply, &QNetworkReply::readyRead, reply, enforceLimit);
    connect(reply, &QNetworkReply::finished, this, [reply, tooLarge, completion = std::move(completion)] {
        // Deferred because the reply is still emitting this signal and is read below.
        reply->deleteLater();
        std::optional<NetworkError> error;
        std::optional<QByteArray> data;
        // Tested before reply->error(), since abort() also leaves an error there and the cut-off
        // would read as a plain transfer failure.
        if (*tooLarge) {
            error = NetworkError { remoteconfig::tooLargeDomain, remoteconfig::tooLargeCode,
                "The response exceeds the size limit" };
        } else if (reply->error() != QNetworkReply::NoError) {
            // Qt's error values are positive, so they are negated: HostNotFoundError (3) becomes
            // -3. InvalidFormat also uses -3, so only the domain tells the two apart.
            error = NetworkError { remoteconfig::transferDomain, -static_cast<int>(reply->error()),
                reply->errorString().toStdString() };
        } else {
            data = reply->readAll();
        }
        if (error)
            qCDebug(lcNetwork) << "Transfer of" << reply->url().toDisplayString()
                               << "failed:" << error->description.c_str();
        decodeResponse(data, error, completion);
    });
}

void NetworkManager::decodeResponse(
    const std::optional<QByteArray> &data, const std::optional<NetworkError> &error, const Completion &completion)
{
    if (error) {
        completion(*error);
        return;
    }
    // An empty body is still data: it gets past this check and fails in the JSON parser instead.
    if (!data) {
        completion(NetworkError { remoteconfig::noDataDomain, remoteconfig::noDataCode, "No data" });
        return;
    }
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(*data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        completion(NetworkError { remoteconfig::jsonReadDomain, -static_cast<int>(parseError.error),
            parseError.errorString().toStdString() });
        return;
    }
    // A top-level array parses without error but is refused here.
    if (document.isObject()) {
        completion(document.object());
        return;
    }
    completion(NetworkError { remoteconfig::invalidFormatDomain, remoteconfig::invalidFormatCode, "Invalid format" });
}

} // namespace corvella
