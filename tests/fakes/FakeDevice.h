#pragma once

#include "platform/Device.h"

#include <map>

namespace corvella::testing {

class FakeDevice final : public Device
{
public:
    [[nodiscard]] bool isPad() const override { return pad; }
    [[nodiscard]] std::string machine() const override { return machineName; }
    [[nodiscard]] std::optional<std::string> environment(const std::string &name) const override
    {
        if (auto it = variables.find(name); it != variables.end())
            return it->second;
        return std::nullopt;
    }
    [[nodiscard]] std::string systemName() const override { return "Linux"; }
    [[nodiscard]] std::string systemVersion() const override { return version; }

    bool pad = false;
    std::string machineName = "x86_64";
    std::string version = "6.1";
    std::map<std::string, std::string> variables;
};

} // namespace corvella::testing
