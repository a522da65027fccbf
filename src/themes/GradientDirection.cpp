/*
 * Maps a direction number to an angle, with the named directions taken before any arithmetic.
 */
#include "themes/GradientDirection.h"

namespace corvella {

double gradientAngleDegrees(int direction)
{
    switch (direction) {
    case gradientDirection::topToBottom:
        return 180.0;
    case gradientDirection::leftToRight:
        return 90.0;
    case gradientDirection::topLeftToBottomRight:
        return 135.0;
    case gradientDirection::bottomLeftToTopRight:
        return 45.0;
    default:
        break;
    }
    constexpr int fullTurn = 360;
    // The remainder keeps the sign of its operand: 450 gives 90, while -90 stays -90 and becomes
    // 270 below.
    const int degrees = direction % fullTurn;
    return static_cast<double>(degrees < 0 ? degrees + fullTurn : degrees);
}

} // namespace corvella
