#pragma once

#include <optional>
#include <string>

namespace corvella {

// The device the app runs on: its interface idiom, the hardware identifier
// (`uname` machine field) and the process environment.
class Device
{
public:
    virtual ~Device() = default;

    [[nodiscard]] virtual bool isPad() const = 0;
    [[nodiscard]] virtual std::string machine() const = 0;
    [[nodiscard]] virtual std::optional<std::string> environment(const std::string &name) const = 0;
    [[nodiscard]] virtual std::string systemName() const = 0;
    // The operating system's version text as it reports it ("12", "16.4.1").
    [[nodiscard]] virtual std::string systemVersion() const = 0;
};

} // namespace corvella
