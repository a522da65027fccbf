#pragma once

#include "app/remoteconfig/DocumentSource.h"
#include "app/remoteconfig/NetworkManager.h"

#include <vector>

namespace corvella::testing {

// Keeps each request until the test answers it, so the test decides whether
// the answer comes before or after the guard.
class HeldDocumentSource final : public DocumentSource
{
public:
    void fetchDocument(const QUrl &url, Completion completion) override
    {
        requested.push_back(url);
        pending.push_back(std::move(completion));
    }

    // Answers the oldest request with what a transfer delivered.
    void answer(const QByteArray &body)
    {
        Completion completion = std::move(pending.front());
        pending.erase(pending.begin());
        NetworkManager::decodeResponse(body, std::nullopt, completion);
    }

    void fail(const NetworkError &error)
    {
        Completion completion = std::move(pending.front());
        pending.erase(pending.begin());
        NetworkManager::decodeResponse(std::nullopt, error, completion);
    }

    std::vector<QUrl> requested;
    std::vector<Completion> pending;
};

} // namespace corvella::testing
