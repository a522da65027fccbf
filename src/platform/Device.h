#pragma once

#include <string>

namespace corvella {

// The machine the app runs on: its hardware and its operating system's
// version. (Phone or pad is not the machine's: the layout follows the
// window's width.)
class Device
{
public:
    virtual ~Device() = default;

    // What the hardware calls itself ("iPhone14,5" on a phone, "LENOVO 20XW"
    // on a PC), worked out once and then kept.
    [[nodiscard]] virtual std::string hardwareIdentifier() const = 0;
    // The operating system's version text as it reports it ("12", "16.4.1").
    [[nodiscard]] virtual std::string systemVersion() const = 0;
};

} // namespace corvella
