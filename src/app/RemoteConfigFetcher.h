#pragma once

namespace corvella {

// Starts the launch-time fetch of the remote configuration; returns at once.
class RemoteConfigFetcher
{
public:
    virtual ~RemoteConfigFetcher() = default;

    virtual void fetchRemoteConfig() = 0;
};

} // namespace corvella
