#pragma once

#include "platform/Device.h"

namespace corvella {

// The machine as POSIX reports it; a phone unless started with `--idiom pad`.
class PosixDevice final : public Device
{
public:
    explicit PosixDevice(bool pad)
        : m_pad(pad)
    { }

    [[nodiscard]] bool isPad() const override { return m_pad; }
    [[nodiscard]] std::string machine() const override;
    [[nodiscard]] std::optional<std::string> environment(const std::string &name) const override;
    [[nodiscard]] std::string systemName() const override;
    [[nodiscard]] std::string systemVersion() const override;

private:
    bool m_pad;
};

} // namespace corvella
