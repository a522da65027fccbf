#pragma once

#include "app/RemoteConfigFetcher.h"
#include "app/remoteconfig/PlatformUpdatePromptHost.h"
#include "app/remoteconfig/RemoteConfiguration.h"

#include <memory>

namespace corvella {

class DocumentSource;
struct PlatformServices;

// The fetch the scene delegate starts at every launch: the build's document
// address over HTTPS with the system's trust store, the running version from
// the build, and the prompt on the app's own screens.
class LaunchRemoteConfig final : public RemoteConfigFetcher
{
public:
    // `source` stands in for the network when given (tests); it must outlive this.
    explicit LaunchRemoteConfig(const PlatformServices &services, DocumentSource *source = nullptr);
    ~LaunchRemoteConfig() override;

    void fetchRemoteConfig() override { m_remote.fetchRemoteConfig(); }

private:
    std::unique_ptr<DocumentSource> m_network;
    PlatformUpdatePromptHost m_host;
    RemoteConfiguration m_remote;
};

} // namespace corvella
