#pragma once

#include "app/remoteconfig/NetworkError.h"

#include <QJsonObject>
#include <QUrl>

#include <functional>
#include <variant>

namespace corvella {

// Fetches a JSON document and hands back its top-level object or why there is
// none. The remote configuration depends on this rather than on the network,
// so tests can hold an answer back until after the guard.
class DocumentSource
{
public:
    using Result = std::variant<QJsonObject, NetworkError>;
    using Completion = std::function<void(const Result &result)>;

    virtual ~DocumentSource() = default;

    // Calls `completion` exactly once, later, on the thread that called.
    virtual void fetchDocument(const QUrl &url, Completion completion) = 0;
};

} // namespace corvella
