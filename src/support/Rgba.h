#pragma once

namespace corvella {

// A colour as red, green, blue and alpha, each from 0.0 to 1.0. Kept free of
// any toolkit so the rules that produce colours can be tested without one.
struct Rgba
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;

    [[nodiscard]] bool operator==(const Rgba &) const = default;
};

// The answer for colour text that cannot be read: 50 % grey, opaque.
inline constexpr Rgba grayColor { 0.5, 0.5, 0.5, 1.0 };

} // namespace corvella
