#pragma once

#include <string>

namespace corvella {

// A failure of background work: a domain text and a negative code, plus a
// human-readable description for the log.
struct NetworkError
{
    std::string domain;
    int code = 0;
    std::string description;

    friend bool operator==(const NetworkError &a, const NetworkError &b)
    {
        return a.domain == b.domain && a.code == b.code;
    }
};

} // namespace corvella
