#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace corvella::textpattern {

// Texts with places for values, written as Qt's translators know them: "%1"
// to "%9" mark the places, anything else (a lone "%", "%%", "%L1") is text.
// A translation may move a place, so the core never splits such a text at
// fixed words.

// Whether the pattern holds each of the places %1 .. %count exactly once and
// no other place.
[[nodiscard]] bool holdsPlaces(std::string_view pattern, int count);

// The pattern with its places replaced by the values (%1 by the first) in one
// pass, so a value that itself holds "%2" stays as it is. A place without a
// value is kept as written.
[[nodiscard]] std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace corvella::textpattern
