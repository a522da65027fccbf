/*
 * Holds the description of a gradient and answers with its stops and angle, both worked out on
 * request.
 */
#include "themes/Gradient.h"

#include "themes/GradientDirection.h"

#include <utility>

namespace corvella {

Gradient::Gradient(std::vector<Rgba> colors, int direction, std::vector<double> stops)
    : m_colors(std::move(colors))
    , m_stops(std::move(stops))
    , m_direction(direction)
{ }

std::vector<double> Gradient::effectiveStops() const
{
    // A stop list whose length differs from the colour list is ignored, and the colours are spread
    // evenly.
    if (m_stops.size() == m_colors.size())
        return m_stops;
    std::vector<double> even;
    even.reserve(m_colors.size());
    // With a single colour the division below would be zero by zero.
    if (m_colors.size() == 1) {
        even.push_back(0.0);
        return even;
    }
    const auto last = static_cast<double>(m_colors.size() - 1);
    for (std::size_t i = 0; i < m_colors.size(); ++i)
        even.push_back(static_cast<double>(i) / last);
    return even;
}

double Gradient::angleDegrees() const
{
    return gradientAngleDegrees(m_direction);
}

} // namespace corvella
