#pragma once

#include "support/Rgba.h"

#include <string>
#include <vector>

namespace corvella {

// What a theme paints as its background: either a named preset or a gradient
// built from explicit colours and stops. Only the description lives here; the
// painting is the view's business.
class Gradient
{
public:
    // A named preset ("ocean blue") painted with `colors` spread evenly.
    [[nodiscard]] static Gradient preset(std::string presetName, std::vector<Rgba> colors, int direction);

    // A gradient built from colours with one stop location per colour.
    [[nodiscard]] static Gradient built(int direction, std::vector<Rgba> colors, double cornerRadius,
                                        std::vector<double> stops);

    [[nodiscard]] bool isPreset() const { return !m_presetName.empty(); }
    // Empty for a built gradient.
    [[nodiscard]] const std::string &presetName() const { return m_presetName; }
    [[nodiscard]] const std::vector<Rgba> &colors() const { return m_colors; }
    // The explicit stop locations; empty when the colours are spread evenly.
    [[nodiscard]] const std::vector<double> &stops() const { return m_stops; }
    // The stop of every colour, explicit or evenly spread from 0.0 to 1.0.
    [[nodiscard]] std::vector<double> effectiveStops() const;
    [[nodiscard]] double cornerRadius() const { return m_cornerRadius; }
    [[nodiscard]] int direction() const { return m_direction; }
    [[nodiscard]] double angleDegrees() const;

private:
    Gradient(std::string presetName, std::vector<Rgba> colors, std::vector<double> stops, double cornerRadius,
             int direction);

    std::string m_presetName;
    std::vector<Rgba> m_colors;
    std::vector<double> m_stops;
    double m_cornerRadius = 0.0;
    int m_direction = 0;
};

} // namespace corvella
