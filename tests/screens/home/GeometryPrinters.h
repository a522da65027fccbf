/*
 * Prints points, sizes, rectangles, insets and scales for GoogleTest, which finds each PrintTo by
 * argument-dependent lookup, so the overloads must stay in the namespace of their types and be
 * included by the tests that compare such values.
 */
#pragma once

#include "screens/home/LayoutAttributes.h"

#include <ostream>

namespace corvella {

// Readable failure messages for the layout's value types.
inline void PrintTo(const Point &p, std::ostream *os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(const Size &s, std::ostream *os)
{
    *os << s.width << " x " << s.height;
}

inline void PrintTo(const Rect &r, std::ostream *os)
{
    *os << "{" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << " x " << r.size.height << "}";
}

inline void PrintTo(const EdgeInsets &e, std::ostream *os)
{
    *os << "{top " << e.top << ", left " << e.left << ", bottom " << e.bottom << ", right " << e.right << "}";
}

inline void PrintTo(const Scale3D &s, std::ostream *os)
{
    *os << "scale(" << s.x << ", " << s.y << ", " << s.z << ")";
}

} // namespace corvella
