#pragma once

#include "core/Locale.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvella::keypadgate {

// The amount field is typed on a decimal keypad: digits and the decimal
// separator, nothing else. What passes is handed on in the one form the field
// holds, ASCII digits and ".", so the input filter and every rule about the
// point treat it alike in every locale:
//
// - the Arabic-Indic digits (U+0660-0669) and the Extended Arabic-Indic ones
//   (U+06F0-06F9, Persian and Urdu keyboards) are the keys 0-9 written in
//   another script, in every locale;
// - the Arabic decimal separator (U+066B) is the point, in every locale: it
//   never groups thousands;
// - "," is the point only where the locale writes its decimals with ",";
//   elsewhere it groups thousands, which is never typed, and is refused, as
//   is the Arabic thousands separator (U+066C).
//
// Everything else is refused before the input filter.

// What the keypad hands on for one typed character, or nothing.
[[nodiscard]] std::optional<char16_t> pass(char32_t typed, const Locale &locale);

// The same for a whole replacement (a paste): every character must pass, or
// nothing does. An empty replacement (a deletion) passes unchanged.
[[nodiscard]] std::optional<std::u16string> pass(std::u16string_view typed, const Locale &locale);

} // namespace corvella::keypadgate
