#pragma once

#include "platform/Device.h"

namespace corvella::testing {

class FakeDevice final : public Device
{
public:
    [[nodiscard]] bool isPad() const override { return pad; }
    [[nodiscard]] std::string hardwareIdentifier() const override { return identifier; }
    [[nodiscard]] std::string systemVersion() const override { return version; }

    bool pad = false;
    std::string identifier = "LENOVO 20XW";
    std::string version = "6.1";
};

} // namespace corvella::testing
