#pragma once

#include "platform/Device.h"

#include <mutex>
#include <string>
#include <vector>

namespace corvella {

// The machine as Linux reports it.
// The hardware identifier is the maker and product the firmware names in
// DMI ("LENOVO 20XW"), or the processor architecture (uname's machine
// field) on machines without DMI. The system version is the distribution's
// release (VERSION_ID of the first os-release file there is), or the kernel
// release when none says.
class PosixDevice final : public Device
{
public:
    struct Sources
    {
        // Where the firmware's DMI strings are (sys_vendor, product_name).
        std::string dmiDirectory = "/sys/class/dmi/id";
        // Where os-release(5) says to look, in order.
        std::vector<std::string> osReleaseFiles = { "/etc/os-release", "/usr/lib/os-release" };
    };

    PosixDevice();
    explicit PosixDevice(Sources sources);

    [[nodiscard]] std::string hardwareIdentifier() const override;
    [[nodiscard]] std::string systemVersion() const override;

private:
    Sources m_sources;
    mutable std::once_flag m_identifierOnce;
    mutable std::string m_identifier;
};

} // namespace corvella
