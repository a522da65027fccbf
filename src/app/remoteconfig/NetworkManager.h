#pragma once

#include "app/remoteconfig/DocumentSource.h"
#include "app/remoteconfig/RemoteConfigConstants.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>

#include <chrono>
#include <optional>

namespace corvella {

// HTTPS GET of small JSON documents. Certificates are always checked against
// the configuration given here (the system's trust store unless a caller
// adds its own authority); a TLS error is never ignored. Redirects may not
// downgrade to http, a body beyond the size limit is cut off, and a transfer
// that stalls past the timeout ends with an error.
class NetworkManager final : public QObject, public DocumentSource
{
    Q_OBJECT

public:
    explicit NetworkManager(const QSslConfiguration &tls = systemTlsConfiguration(), QObject *parent = nullptr);

    // The system's trust store with peer verification on.
    [[nodiscard]] static QSslConfiguration systemTlsConfiguration();

    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }

    void fetchDocument(const QUrl &url, Completion completion) override;

    // Turns what a transfer delivered into the document or an error, checked
    // in this order: transfer error, no data, unreadable JSON, top level not
    // an object. Calls `completion` exactly once, before returning.
    static void decodeResponse(
        const std::optional<QByteArray> &data, const std::optional<NetworkError> &error, const Completion &completion);

private:
    QNetworkAccessManager m_network;
    QSslConfiguration m_tls;
    std::chrono::milliseconds m_transferTimeout = remoteconfig::transferTimeout;
};

} // namespace corvella
