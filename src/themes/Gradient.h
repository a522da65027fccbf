#pragma once

#include "support/Rgba.h"

#include <vector>

namespace corvella {

// What a theme paints as its background: colours along a direction, at
// explicit stops or spread evenly. Only the description lives here; the
// painting is the view's business.
class Gradient
{
public:
    // `direction` as in gradientDirection; `stops` one location per colour,
    // or empty to spread the colours evenly.
    Gradient(std::vector<Rgba> colors, int direction, std::vector<double> stops = {});

    [[nodiscard]] const std::vector<Rgba> &colors() const { return m_colors; }
    // The stop of every colour, explicit or evenly spread from 0.0 to 1.0.
    [[nodiscard]] std::vector<double> effectiveStops() const;
    [[nodiscard]] double angleDegrees() const;

private:
    std::vector<Rgba> m_colors;
    std::vector<double> m_stops;
    int m_direction = 0;
};

} // namespace corvella
