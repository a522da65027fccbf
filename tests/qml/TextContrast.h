#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvella::testing {

// The contrast of a text against what lies around its glyphs, worked out from
// three renders of the same screen:
//   hidden    the text not drawn: what lies behind it;
//   bare      the text as drawn without any aid;
//   haloOnly  the aid drawn, the glyphs themselves transparent: the
//             background as the reader sees it right beside the glyphs.
// The sRGB relative luminance and the contrast ratio are the WCAG 2 ones,
// written out here rather than taken from the app.
struct TextRenders
{
    QImage hidden;
    QImage bare;
    QImage haloOnly;
};

// The two figures of one text: against the bare background and against the
// background with the aid, each over the same edge pixels (below).
struct EdgeContrast
{
    double bare = 0.0;
    double aided = 0.0;
    int edgePixels = 0; // none: the text is not drawn in view
};

namespace contrast {

// The share of edge pixels allowed below the figure: the 10th percentile, so
// a few pixels where two glyphs nearly touch or a stroke ends in a point do
// not decide it, while nine in ten of the glyph's edge must reach it.
inline constexpr double edgePercentile = 0.10;
// A pixel belongs to the glyph's body from half coverage on.
inline constexpr double bodyCoverage = 0.5;

[[nodiscard]] inline double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

[[nodiscard]] inline double luminance(QRgb pixel)
{
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

[[nodiscard]] inline double ratio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The text's colour at full coverage over `behind`, its opacity included, as
// the scene graph blends it (in sRGB).
[[nodiscard]] inline QRgb inked(const QColor &text, double opacity, QRgb behind)
{
    const double a = static_cast<double>(text.alphaF()) * opacity;
    auto mix = [a](int fore, int back) { return static_cast<int>(std::lround(fore * a + back * (1.0 - a))); };
    return qRgb(mix(text.red(), qRed(behind)), mix(text.green(), qGreen(behind)), mix(text.blue(), qBlue(behind)));
}

// How much of a pixel the text covers, from 0 to 1: how far the bare render
// moved from the hidden one toward the text's own colour, on the channel
// where the two differ most. Below 3/255 of difference the text cannot be
// told from its background and covers nothing measurable.
[[nodiscard]] inline double coverage(QRgb hidden, QRgb bare, QRgb ink)
{
    const int dr = qRed(ink) - qRed(hidden);
    const int dg = qGreen(ink) - qGreen(hidden);
    const int db = qBlue(ink) - qBlue(hidden);
    int span = dr;
    int moved = qRed(bare) - qRed(hidden);
    if (std::abs(dg) > std::abs(span)) {
        span = dg;
        moved = qGreen(bare) - qGreen(hidden);
    }
    if (std::abs(db) > std::abs(span)) {
        span = db;
        moved = qBlue(bare) - qBlue(hidden);
    }
    if (std::abs(span) < 3)
        return 0.0;
    return std::clamp(static_cast<double>(moved) / span, 0.0, 1.0);
}

[[nodiscard]] inline double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

} // namespace contrast

// The edge of a text inside `area` (scene pixels): the pixels just outside
// its glyphs' bodies, each a direct neighbour (left, right, above, below) of
// a pixel the text covers by half or more while it is itself covered by less.
// That is where the eye tells a stroke from its surroundings, and where an
// outline or a shadow of the text lies. Each edge pixel compares the text's
// colour at full coverage with the background there, bare and with the aid.
[[nodiscard]] inline EdgeContrast measureEdge(
    const TextRenders &renders, const QRect &area, const QColor &text, double opacity)
{
    const QRect box = area.adjusted(-2, -2, 2, 2) & renders.hidden.rect();
    if (box.isEmpty())
        return {};
    const int w = box.width();
    const int h = box.height();
    std::vector<double> covered(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0);
    auto at = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QPoint p(box.x() + x, box.y() + y);
            if (!area.contains(p))
                continue;
            const QRgb behind = renders.hidden.pixel(p);
            covered[at(x, y)]
                = contrast::coverage(behind, renders.bare.pixel(p), contrast::inked(text, opacity, behind));
        }

    std::vector<double> bare;
    std::vector<double> aided;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (covered[at(x, y)] >= contrast::bodyCoverage)
                continue;
            const bool besideBody = (x > 0 && covered[at(x - 1, y)] >= contrast::bodyCoverage)
                || (x + 1 < w && covered[at(x + 1, y)] >= contrast::bodyCoverage)
                || (y > 0 && covered[at(x, y - 1)] >= contrast::bodyCoverage)
                || (y + 1 < h && covered[at(x, y + 1)] >= contrast::bodyCoverage);
            if (!besideBody)
                continue;
            const QPoint p(box.x() + x, box.y() + y);
            const QRgb behind = renders.hidden.pixel(p);
            const QRgb halo = renders.haloOnly.pixel(p);
            bare.push_back(contrast::ratio(
                contrast::luminance(contrast::inked(text, opacity, behind)), contrast::luminance(behind)));
            aided.push_back(
                contrast::ratio(contrast::luminance(contrast::inked(text, opacity, halo)), contrast::luminance(halo)));
        }
    EdgeContrast figures;
    figures.edgePixels = static_cast<int>(bare.size());
    figures.bare = contrast::percentile(std::move(bare), contrast::edgePercentile);
    figures.aided = contrast::percentile(std::move(aided), contrast::edgePercentile);
    return figures;
}

// Where a text's aid is drawn apart from its glyphs. An outline belongs
// right around the strokes it outlines; drawn a column away (the copies laid
// out left to right while the text reads from the right) it is a dark twin
// of the text, wherever the text itself stands. Every pixel the aid changes
// (haloOnly against hidden) must lie within `reach` pixels of one the texts
// ink (bare against hidden); the others are stray, and `strayBox` holds them.
// Within `reach` of the picture's border the ink may lie beyond it (a list
// running on below the window): those pixels are not judged.
struct AidPlacement
{
    int aidPixels = 0;
    int strayPixels = 0;
    QRect strayBox;
};

[[nodiscard]] inline AidPlacement placeAid(const TextRenders &renders, int reach)
{
    const int w = renders.hidden.width();
    const int h = renders.hidden.height();
    auto at = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    };
    auto step = [](QRgb a, QRgb b) {
        return std::max(
            { std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
    };
    // The glyphs' ink, anything the eye could tell (the step `coverage`
    // takes for measurable), grown by `reach` pixels every way.
    std::vector<char> ink(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ink[at(x, y)] = step(renders.hidden.pixel(x, y), renders.bare.pixel(x, y)) >= 3 ? 1 : 0;
    std::vector<char> across(ink.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dx = -reach; dx <= reach && !across[at(x, y)]; ++dx)
                across[at(x, y)] = x + dx >= 0 && x + dx < w && ink[at(x + dx, y)];
    std::vector<char> near(ink.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dy = -reach; dy <= reach && !near[at(x, y)]; ++dy)
                near[at(x, y)] = y + dy >= 0 && y + dy < h && across[at(x, y + dy)];

    // The aid's own pixels: a plain step of a tenth, so its faintest
    // anti-aliased fringe does not count.
    constexpr int aidStep = 26;
    AidPlacement placement;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (step(renders.hidden.pixel(x, y), renders.haloOnly.pixel(x, y)) < aidStep)
                continue;
            if (x < reach || y < reach || x >= w - reach || y >= h - reach)
                continue;
            ++placement.aidPixels;
            if (near[at(x, y)])
                continue;
            ++placement.strayPixels;
            placement.strayBox |= QRect(x, y, 1, 1);
        }
    return placement;
}

} // namespace corvella::testing
