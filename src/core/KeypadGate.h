#pragma once

#include "core/Locale.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvella::keypadgate {

// The amount field is typed on a decimal keypad: digits and the decimal
// separator, nothing else. Where the locale writes "," the keypad offers ","
// and it is handed on as "." so the field and every rule about the point treat
// it as everywhere else. Everything else is refused before the input filter.

// What the keypad hands on for one typed character, or nothing.
[[nodiscard]] std::optional<char16_t> pass(char32_t typed, const Locale &locale);

// The same for a whole replacement (a paste): every character must pass, or
// nothing does. An empty replacement (a deletion) passes unchanged.
[[nodiscard]] std::optional<std::u16string> pass(std::u16string_view typed, const Locale &locale);

} // namespace corvella::keypadgate
