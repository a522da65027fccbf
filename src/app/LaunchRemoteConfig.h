#pragma once

#include "app/remoteconfig/DocumentSource.h"
#include "app/remoteconfig/PlatformUpdatePromptHost.h"
#include "app/remoteconfig/RemoteConfiguration.h"

#include <memory>
#include <string>

namespace corvella {

class AfterFirstFrame;
class NetworkManager;
struct PlatformServices;

// The remote configuration's fetch at every launch, run once the window has
// drawn its first frame: the build's document address (or the
// environment's, see documentAddress) over HTTPS with the system's trust
// store, the running version from the build, and the prompt on the app's own
// screens. The network is made by the first transfer: its TLS set-up loads
// the TLS library, which neither the first frame nor a run without a
// document address needs.
class LaunchRemoteConfig final : private DocumentSource
{
public:
    // `source` stands in for the network when given (tests); it must outlive this.
    LaunchRemoteConfig(const PlatformServices &services, PlatformUpdatePromptHost::Pages pages, AfterFirstFrame &later,
        DocumentSource *source = nullptr);
    ~LaunchRemoteConfig() override;

    // Returns at once: the fetch and its guard start after the first frame.
    void fetchRemoteConfig();

    // The environment variable that replaces the build's document address
    // for one run; empty, it switches the fetch off.
    static constexpr auto documentAddressVariable = "CORVELLA_REMOTE_CONFIG_URL";
    // The address this run fetches: the variable's value when it is set,
    // otherwise the build's.
    [[nodiscard]] static std::string documentAddress();

private:
    void fetchDocument(const QUrl &url, Completion completion) override;

    AfterFirstFrame &m_later;
    std::unique_ptr<NetworkManager> m_network;
    PlatformUpdatePromptHost m_host;
    RemoteConfiguration m_remote;
};

} // namespace corvella
