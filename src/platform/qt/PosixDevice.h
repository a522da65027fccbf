#pragma once

#include "platform/Device.h"

#include <string>
#include <vector>

namespace corvella {

// The machine as POSIX reports it; a phone unless started with `--idiom pad`.
// The system version is the distribution's release (VERSION_ID of the first
// os-release file there is), or the kernel release when none says.
class PosixDevice final : public Device
{
public:
    explicit PosixDevice(bool pad, std::vector<std::string> osReleaseFiles = defaultOsReleaseFiles())
        : m_pad(pad)
        , m_osReleaseFiles(std::move(osReleaseFiles))
    { }

    // Where os-release(5) says to look, in order.
    [[nodiscard]] static std::vector<std::string> defaultOsReleaseFiles()
    {
        return { "/etc/os-release", "/usr/lib/os-release" };
    }

    [[nodiscard]] bool isPad() const override { return m_pad; }
    [[nodiscard]] std::string machine() const override;
    [[nodiscard]] std::optional<std::string> environment(const std::string &name) const override;
    [[nodiscard]] std::string systemName() const override;
    [[nodiscard]] std::string systemVersion() const override;

private:
    bool m_pad;
    std::vector<std::string> m_osReleaseFiles;
};

} // namespace corvella
