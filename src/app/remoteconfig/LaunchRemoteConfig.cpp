#include "app/remoteconfig/LaunchRemoteConfig.h"

#include "app/remoteconfig/NetworkManager.h"
#include "corvella/BuildConfig.h"
#include "platform/PlatformServices.h"

#include <QtGlobal>

namespace corvella {

namespace {

// The network, set up by the first fetch: its TLS configuration loads the TLS
// library, which the window's start does not need.
class OnDemandNetwork final : public DocumentSource
{
public:
    void fetchDocument(const QUrl &url, Completion completion) override
    {
        if (!m_network)
            m_network = std::make_unique<NetworkManager>();
        m_network->fetchDocument(url, std::move(completion));
    }

private:
    std::unique_ptr<NetworkManager> m_network;
};

std::unique_ptr<DocumentSource> networkUnless(const DocumentSource *source)
{
    return source ? nullptr : std::make_unique<OnDemandNetwork>();
}

} // namespace

std::string LaunchRemoteConfig::documentAddress()
{
    // Set, even empty, it wins: tests switch the fetch off or point it at a
    // server of their own without a build of their own.
    if (qEnvironmentVariableIsSet(documentAddressVariable))
        return qEnvironmentVariable(documentAddressVariable).toStdString();
    return std::string(build::remoteConfigURL);
}

LaunchRemoteConfig::LaunchRemoteConfig(const PlatformServices &services, DocumentSource *source)
    : m_network(networkUnless(source))
    , m_host(services)
    , m_remote(services.mainQueue, source ? *source : *m_network, m_host,
          { documentAddress(), std::string(build::updateStoreURL) }, std::string(build::appVersion))
{ }

LaunchRemoteConfig::~LaunchRemoteConfig() = default;

} // namespace corvella
