#pragma once

namespace corvella {

// Which way a gradient runs, as a number: 0 to 3 are the named directions;
// any other value is an angle in degrees (so a theme can ask for 77).
//
// Angles follow the CSS convention: the angle the colours run toward,
// measured clockwise from straight up. 0 paints from the bottom edge to the
// top, 90 from left to right, 180 from top to bottom. 77 therefore runs left
// to right, rising gently toward the upper right.
namespace gradientDirection {
inline constexpr int topToBottom = 0;
inline constexpr int leftToRight = 1;
inline constexpr int topLeftToBottomRight = 2;
inline constexpr int bottomLeftToTopRight = 3;
} // namespace gradientDirection

// The angle in degrees, from 0 up to but excluding 360, that a direction
// paints along.
[[nodiscard]] double gradientAngleDegrees(int direction);

} // namespace corvella
