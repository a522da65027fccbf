/*
 * Answers the device questions from two public strings, which a test can overwrite before the code
 * under test asks.
 */
#pragma once

#include "platform/Device.h"

namespace corvella::testing {

class FakeDevice final : public Device
{
public:
    [[nodiscard]] std::string hardwareIdentifier() const override { return identifier; }
    [[nodiscard]] std::string systemVersion() const override { return version; }

    std::string identifier = "LENOVO 20XW";
    std::string version = "6.1";
};

} // namespace corvella::testing
