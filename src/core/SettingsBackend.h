#pragma once

#include "core/SettingValue.h"

#include <optional>
#include <string>
#include <vector>

namespace corvella {

// Where the settings store keeps its values. Implementations need not be
// thread-safe: SettingsStore serialises every call.
class SettingsBackend
{
public:
    virtual ~SettingsBackend() = default;

    [[nodiscard]] virtual std::optional<SettingValue> value(const std::string &key) const = 0;
    virtual void setValue(const std::string &key, const SettingValue &value) = 0;
    [[nodiscard]] virtual std::vector<std::string> keys() const = 0;
};

} // namespace corvella
