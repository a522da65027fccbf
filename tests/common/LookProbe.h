#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace corvella::testing {

// What a screen drawn in one look must show, written out by hand: the plain
// look's colours in the light and the dark palette, and the catalogue's
// colours of three themes.
struct ExpectedLook
{
    const char *name;
    // The background at one corner and at the opposite one: a gradient runs
    // between them, the plain look is one colour.
    QColor groundFrom;
    QColor groundTo;
    Qt::Corner fromCorner;
    // The plain look's opaque cards and panels; invalid on a theme, whose
    // cards are its accent laid translucently over the gradient.
    QColor card;
    QColor accent;
    // The plain look's text; invalid on a theme (not checked there).
    QColor text;
};

inline const ExpectedLook plainLight { "plain light", QColor(0xF2, 0xF2, 0xF7), QColor(0xF2, 0xF2, 0xF7),
    Qt::TopLeftCorner, QColor(0xFF, 0xFF, 0xFF), {}, QColor(0x00, 0x00, 0x00) };
inline const ExpectedLook plainDark { "plain dark", QColor(0x00, 0x00, 0x00), QColor(0x00, 0x00, 0x00),
    Qt::TopLeftCorner, QColor(0x2C, 0x2C, 0x2E), {}, QColor(0xFF, 0xFF, 0xFF) };
inline const ExpectedLook oceanBlue { "Ocean Blue", QColor(0x2E, 0x31, 0x92), QColor(0x1B, 0xFF, 0xFF),
    Qt::TopLeftCorner, {}, QColor(0x2E, 0x31, 0x92), {} };
inline const ExpectedLook reflexSilver { "Reflex Silver", QColor(0x80, 0x80, 0x80), QColor(0xE6, 0xE6, 0xE6),
    Qt::TopLeftCorner, {}, QColor(0x80, 0x80, 0x80), {} };
// Argon runs from the lower left toward the upper right.
inline const ExpectedLook argon { "Argon", QColor(0x03, 0x00, 0x1E), QColor(0xFD, 0xEF, 0xF9), Qt::BottomLeftCorner, {},
    QColor(0x03, 0x00, 0x1E), {} };

inline ::testing::AssertionResult colourNear(const QColor &actual, const QColor &expected, int tolerance)
{
    const auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.red(), expected.red()) && close(actual.green(), expected.green())
        && close(actual.blue(), expected.blue()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not " << expected.name().toStdString()
                                         << " (within " << tolerance << ")";
}

// `paint` laid with `alpha` over `backdrop`.
inline QColor over(const QColor &paint, double alpha, const QColor &backdrop)
{
    const auto mix = [alpha](double top, double below) { return top * alpha + below * (1.0 - alpha); };
    return QColor::fromRgbF(static_cast<float>(mix(paint.redF(), backdrop.redF())),
        static_cast<float>(mix(paint.greenF(), backdrop.greenF())),
        static_cast<float>(mix(paint.blueF(), backdrop.blueF())));
}

// The pixel `inset` pixels in from a corner of an image of `size`.
inline QPoint cornerPoint(QSize size, Qt::Corner corner, int inset = 1)
{
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    return { right ? size.width() - 1 - inset : inset, bottom ? size.height() - 1 - inset : inset };
}

inline Qt::Corner oppositeCorner(Qt::Corner corner)
{
    switch (corner) {
    case Qt::TopLeftCorner:
        return Qt::BottomRightCorner;
    case Qt::TopRightCorner:
        return Qt::BottomLeftCorner;
    case Qt::BottomLeftCorner:
        return Qt::TopRightCorner;
    case Qt::BottomRightCorner:
        return Qt::TopLeftCorner;
    }
    return Qt::BottomRightCorner;
}

// The darkest or the lightest pixel of `area`: the solid core of a glyph
// drawn there, whatever its edges blend with.
inline QColor extremePixel(const QImage &image, const QRectF &area, bool darkest)
{
    const QRect box = area.toAlignedRect().intersected(image.rect());
    QColor found = darkest ? QColor(Qt::white) : QColor(Qt::black);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (darkest ? pixel.lightness() < found.lightness() : pixel.lightness() > found.lightness())
                found = pixel;
        }
    return found;
}

// The screen's background where nothing else is drawn: its corners.
inline void expectGround(const QImage &image, const ExpectedLook &look)
{
    EXPECT_TRUE(colourNear(image.pixelColor(cornerPoint(image.size(), look.fromCorner)), look.groundFrom, 10))
        << look.name << ": the background where the gradient starts";
    EXPECT_TRUE(
        colourNear(image.pixelColor(cornerPoint(image.size(), oppositeCorner(look.fromCorner))), look.groundTo, 10))
        << look.name << ": the background where the gradient ends";
}

// The text drawn in `area` has the look's text colour (on a plain look).
inline void expectText(const QImage &image, const QRectF &area, const ExpectedLook &look, const char *what)
{
    if (!look.text.isValid())
        return;
    const bool darkText = look.text.lightness() < 128;
    EXPECT_TRUE(colourNear(extremePixel(image, area, darkText), look.text, 16)) << look.name << ": " << what;
}

} // namespace corvella::testing
