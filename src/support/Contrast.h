#pragma once

#include "support/Rgba.h"

namespace corvella {

// The relative luminance of an opaque sRGB colour, 0 for black to 1 for
// white, as the WCAG contrast rules define it. Alpha is ignored.
[[nodiscard]] double relativeLuminance(const Rgba &color);

// The WCAG contrast ratio of two opaque colours, from 1 (the same luminance)
// to 21 (black and white); the order does not matter.
[[nodiscard]] double contrastRatio(const Rgba &first, const Rgba &second);

} // namespace corvella
