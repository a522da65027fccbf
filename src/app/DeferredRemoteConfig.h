#pragma once

#include "app/AfterFirstFrame.h"
#include "app/RemoteConfigFetcher.h"

namespace corvella {

// The launch's remote configuration fetch, started once the window has drawn
// its first frame: the network stack's set-up stays out of the start-up.
class DeferredRemoteConfig final : public RemoteConfigFetcher
{
public:
    DeferredRemoteConfig(RemoteConfigFetcher &fetcher, AfterFirstFrame &later)
        : m_fetcher(fetcher)
        , m_later(later)
    { }

    void fetchRemoteConfig() override
    {
        m_later.run([&fetcher = m_fetcher] { fetcher.fetchRemoteConfig(); });
    }

private:
    RemoteConfigFetcher &m_fetcher;
    AfterFirstFrame &m_later;
};

} // namespace corvella
