#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvella::utf16 {

// The engine keeps its texts in UTF-8; the amount field edits arrive in UTF-16
// because that is what a text field counts its ranges in (and what a QString
// holds, so a Qt caller passes QStringView(text).utf16() and its size without
// copying).
// Malformed input is converted with U+FFFD in place of the bad units.

[[nodiscard]] std::u16string fromUtf8(std::string_view text);
[[nodiscard]] std::string toUtf8(std::u16string_view text);

// The number of user-perceived characters (extended grapheme clusters).
[[nodiscard]] std::size_t graphemeCount(std::u16string_view text);

} // namespace corvella::utf16
