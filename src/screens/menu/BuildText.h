#pragma once

#include <QString>

#include <string_view>

namespace corvella {

// A text of the build's configuration (an address, the version, the
// feedback recipient) as the ports take it.
[[nodiscard]] inline QString buildText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace corvella
