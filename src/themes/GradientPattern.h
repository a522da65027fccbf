#pragma once

#include "themes/Gradient.h"

#include <string>
#include <utility>
#include <vector>

namespace corvella {

// One theme of the catalogue: its display name, its colours as RRGGBB texts
// (the first is the accent colour stored when the theme is chosen) and the
// gradient painted as its background. Fixed once made.
class GradientPattern
{
public:
    GradientPattern(std::string name, std::vector<std::string> fromColors, Gradient gradient)
        : m_name(std::move(name))
        , m_fromColors(std::move(fromColors))
        , m_gradient(std::move(gradient))
    { }

    [[nodiscard]] const std::string &name() const { return m_name; }
    [[nodiscard]] const std::vector<std::string> &fromColors() const { return m_fromColors; }
    [[nodiscard]] const Gradient &gradient() const { return m_gradient; }

private:
    std::string m_name;
    std::vector<std::string> m_fromColors;
    Gradient m_gradient;
};

} // namespace corvella
