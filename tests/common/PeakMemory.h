#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace corvella::testing {

// How far this process's resident memory rose at its highest during a
// stretch of work, from the kernel's own accounting: the peak (VmHWM) is
// reset to the current size at the start, so nothing earlier in the test
// binary hides or inflates the figure, and no sampling can miss a spike.
class PeakMemory
{
public:
    // Starts the stretch. The measurement is unavailable (growthBytes() gives
    // nothing) where the kernel does not let a process reset its peak.
    PeakMemory()
        : m_start(statusBytes("VmRSS:"))
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.flush();
        m_available = clear.good() && m_start.has_value();
    }

    // The highest resident size since the start, less the size at the start.
    [[nodiscard]] std::optional<long long> growthBytes() const
    {
        const auto peak = statusBytes("VmHWM:");
        if (!m_available || !peak)
            return std::nullopt;
        return *peak - *m_start;
    }

private:
    // A "<field> <n> kB" line of /proc/self/status, in bytes.
    static std::optional<long long> statusBytes(const std::string &field)
    {
        std::ifstream status("/proc/self/status");
        std::string name;
        while (status >> name) {
            if (name == field) {
                long long kilobytes = 0;
                if (status >> kilobytes)
                    return kilobytes * 1024;
                return std::nullopt;
            }
            status.ignore(1 << 12, '\n');
        }
        return std::nullopt;
    }

    std::optional<long long> m_start;
    bool m_available = false;
};

} // namespace corvella::testing
