#pragma once

namespace corvella {

// Plain geometry in points for the carousel layout, free of any toolkit so
// the layout can be tested and measured on its own.

struct Point
{
    double x = 0.0;
    double y = 0.0;

    [[nodiscard]] bool operator==(const Point &) const = default;
};

struct Size
{
    double width = 0.0;
    double height = 0.0;

    [[nodiscard]] bool operator==(const Size &) const = default;
};

struct EdgeInsets
{
    double top = 0.0;
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;

    [[nodiscard]] bool operator==(const EdgeInsets &) const = default;
};

struct Rect
{
    Point origin;
    Size size;

    [[nodiscard]] double minX() const { return origin.x; }
    [[nodiscard]] double minY() const { return origin.y; }
    [[nodiscard]] double maxX() const { return origin.x + size.width; }
    [[nodiscard]] double maxY() const { return origin.y + size.height; }
    [[nodiscard]] double midX() const { return origin.x + size.width * 0.5; }
    [[nodiscard]] double midY() const { return origin.y + size.height * 0.5; }
    [[nodiscard]] Point center() const { return { midX(), midY() }; }

    // Overlap with a positive area: rectangles that only touch along an edge
    // do not intersect.
    [[nodiscard]] bool intersects(const Rect &other) const
    {
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() && other.minY() < maxY();
    }

    // The left and top edges belong to the rectangle, the right and bottom
    // edges to its neighbours, so a point on a shared edge is in exactly one.
    [[nodiscard]] bool contains(const Point &point) const
    {
        return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }

    [[nodiscard]] bool operator==(const Rect &) const = default;
};

} // namespace corvella
