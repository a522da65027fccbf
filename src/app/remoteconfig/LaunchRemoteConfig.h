#pragma once

#include "app/RemoteConfigFetcher.h"
#include "app/remoteconfig/PlatformUpdatePromptHost.h"
#include "app/remoteconfig/RemoteConfiguration.h"

#include <memory>
#include <string>

namespace corvella {

class DocumentSource;
struct PlatformServices;

// The fetch the scene delegate starts at every launch: the build's document
// address (or the environment's, see documentAddress) over HTTPS with the
// system's trust store, the running version from the build, and the prompt
// on the app's own screens.
class LaunchRemoteConfig final : public RemoteConfigFetcher
{
public:
    // `source` stands in for the network when given (tests); it must outlive this.
    explicit LaunchRemoteConfig(const PlatformServices &services, DocumentSource *source = nullptr);
    ~LaunchRemoteConfig() override;

    void fetchRemoteConfig() override { m_remote.fetchRemoteConfig(); }

    // The environment variable that replaces the build's document address
    // for one run; empty, it switches the fetch off.
    static constexpr auto documentAddressVariable = "CORVELLA_REMOTE_CONFIG_URL";
    // The address this run fetches: the variable's value when it is set,
    // otherwise the build's.
    [[nodiscard]] static std::string documentAddress();

private:
    std::unique_ptr<DocumentSource> m_network;
    PlatformUpdatePromptHost m_host;
    RemoteConfiguration m_remote;
};

} // namespace corvella
