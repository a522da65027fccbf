#include "app/LaunchRemoteConfig.h"

#include "app/AfterFirstFrame.h"
#include "app/remoteconfig/NetworkManager.h"
#include "corvella/BuildConfig.h"
#include "platform/PlatformServices.h"

#include <QtGlobal>

namespace corvella {

std::string LaunchRemoteConfig::documentAddress()
{
    // Set, even empty, it wins: tests switch the fetch off or point it at a
    // server of their own without a build of their own.
    if (qEnvironmentVariableIsSet(documentAddressVariable))
        return qEnvironmentVariable(documentAddressVariable).toStdString();
    return std::string(build::remoteConfigURL);
}

LaunchRemoteConfig::LaunchRemoteConfig(const PlatformServices &services, PlatformUpdatePromptHost::Pages pages,
    AfterFirstFrame &later, DocumentSource *source)
    : m_later(later)
    , m_host(services, std::move(pages))
    , m_remote(services.mainQueue, source ? *source : static_cast<DocumentSource &>(*this), m_host,
          { documentAddress(), std::string(build::updateStoreURL) }, std::string(build::appVersion))
{ }

LaunchRemoteConfig::~LaunchRemoteConfig() = default;

void LaunchRemoteConfig::fetchRemoteConfig()
{
    m_later.run([this] { m_remote.fetchRemoteConfig(); });
}

void LaunchRemoteConfig::fetchDocument(const QUrl &url, Completion completion)
{
    if (!m_network)
        m_network = std::make_unique<NetworkManager>();
    m_network->fetchDocument(url, std::move(completion));
}

} // namespace corvella
