#pragma once

#include <string>

namespace corvella {

// The device the app runs on: its interface idiom, its hardware and its
// operating system's version.
class Device
{
public:
    virtual ~Device() = default;

    [[nodiscard]] virtual bool isPad() const = 0;
    // What the hardware calls itself ("iPhone14,5" on a phone, "LENOVO 20XW"
    // on a PC), worked out once and then kept.
    [[nodiscard]] virtual std::string hardwareIdentifier() const = 0;
    // The operating system's version text as it reports it ("12", "16.4.1").
    [[nodiscard]] virtual std::string systemVersion() const = 0;
};

} // namespace corvella
