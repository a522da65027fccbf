#include "app/remoteconfig/LaunchRemoteConfig.h"

#include "app/remoteconfig/NetworkManager.h"
#include "corvella/BuildConfig.h"
#include "platform/PlatformServices.h"

namespace corvella {

namespace {

std::unique_ptr<NetworkManager> networkUnless(const DocumentSource *source)
{
    return source ? nullptr : std::make_unique<NetworkManager>();
}

} // namespace

LaunchRemoteConfig::LaunchRemoteConfig(const PlatformServices &services, DocumentSource *source)
    : m_network(networkUnless(source))
    , m_host(services)
    , m_remote(services.mainQueue, source ? *source : *m_network, m_host,
          { std::string(build::remoteConfigURL), std::string(build::updateStoreURL) }, std::string(build::appVersion))
{ }

LaunchRemoteConfig::~LaunchRemoteConfig() = default;

} // namespace corvella
