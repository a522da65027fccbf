#pragma once

#include "screens/home/LayoutGeometry.h"

namespace corvella {

// A scale in x, y and z; identity by default.
struct Scale3D
{
    double x = 1.0;
    double y = 1.0;
    double z = 1.0;

    [[nodiscard]] bool operator==(const Scale3D &) const = default;
};

// Where one item of the strip goes: its untransformed frame, a scale applied
// about the frame's centre, and its stacking order (higher is drawn on top).
struct LayoutAttributes
{
    int row = 0;
    Rect frame;
    Scale3D transform;
    int zIndex = 0;

    [[nodiscard]] Point center() const { return frame.center(); }
    [[nodiscard]] bool operator==(const LayoutAttributes &) const = default;
};

} // namespace corvella
