#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace corvella {

// One stored value. The kind is part of the value: a double written as 23.0
// reads back as a double, never as the text "23".
using SettingValue = std::variant<bool, std::int64_t, double, std::string>;

} // namespace corvella
