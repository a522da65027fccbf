/*
 * Computes contrast by undoing the sRGB curve per channel, weighting the channels into a
 * luminance, and dividing the lighter by the darker.
 */
#include "support/Contrast.h"

#include <algorithm>
#include <cmath>

namespace corvella {
namespace {

double linearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const Rgba &color)
{
    return 0.2126 * linearChannel(color.red) + 0.7152 * linearChannel(color.green) + 0.0722 * linearChannel(color.blue);
}

double contrastRatio(const Rgba &first, const Rgba &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // White and black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace corvella
