#pragma once

#include "support/Rgba.h"

#include <string_view>

namespace corvella {

// Reads RRGGBB colour text (UTF-8), with or without a leading "#", in either
// case, surrounded by any white space. Never fails: text that is not six
// characters long gives gray; otherwise the leading hexadecimal digits are
// read (an optional "0x" first) and the rest ignored, so text without any
// digit gives black. Alpha is always 1.0.
[[nodiscard]] Rgba colorFromHex(std::string_view text);

} // namespace corvella
