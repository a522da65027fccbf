/*
 * Paints a linear gradient over a Qt Quick item, with square or rounded corners. Changes to the
 * gradient, radius or size schedule a repaint, and paint() derives the gradient's line from the
 * current size each time.
 */
#include "platform/qml/GradientFill.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvella {

GradientFill::GradientFill(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
}

void GradientFill::setGradient(const ThemeGradient &gradient)
{
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    // Reads the gradient and radius members, so it must follow the assignment.
    updateOpaquePainting();
    update();
    Q_EMIT gradientChanged();
}

void GradientFill::setCornerRadius(qreal radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    updateOpaquePainting();
    update();
    Q_EMIT cornerRadiusChanged();
}

// Opaque painting promises that every pixel is covered by solid colour, so a single colour with
// alpha 254 is enough to turn it off.
void GradientFill::updateOpaquePainting()
{
    // Rounded corners leave the item's corners unpainted.
    setOpaquePainting(m_cornerRadius <= 0.0 && m_gradient.isValid()
        && std::all_of(m_gradient.colors.cbegin(), m_gradient.colors.cend(),
            [](const QColor &color) { return color.alpha() == 255; }));
}

QLineF GradientFill::gradientLine(const QSizeF &size, qreal angleDegrees)
{
    const qreal radians = angleDegrees * std::numbers::pi / 180.0;
    // Up is negative y on the screen.
    const QPointF direction(std::sin(radians), -std::cos(radians));
    // Half the box's extent along the direction, so the end colours fall on the outermost corners
    // or edges. For 200 by 100 at 90 degrees it is 100, and the line runs from (0, 50) to (200,
    // 50).
    const qreal halfLength = (std::abs(size.width() * direction.x()) + std::abs(size.height() * direction.y())) / 2;
    const QPointF centre(size.width() / 2, size.height() / 2);
    return { centre - direction * halfLength, centre + direction * halfLength };
}

void GradientFill::paint(QPainter *painter)
{
    if (!m_gradient.isValid() || width() <= 0 || height() <= 0)
        return;
    const QLineF line = gradientLine(size(), m_gradient.angle);
    QLinearGradient fill(line.p1(), line.p2());
    // QLinearGradient ignores positions outside 0 to 1, so a stop of 1.2 is painted at 1 instead
    // of being lost.
    for (qsizetype i = 0; i < m_gradient.colors.size(); ++i)
        fill.setColorAt(std::clamp<qreal>(m_gradient.stops.at(i), 0.0, 1.0), m_gradient.colors.at(i));
    const QRectF area(QPointF(0, 0), size());
    if (m_cornerRadius <= 0.0) {
        painter->fillRect(area, fill);
        return;
    }
    // Switched on only for the rounded shape, whose curved edges need smoothing; the constructor
    // turns it off for the item.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(area, m_cornerRadius, m_cornerRadius);
}

void GradientFill::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the painted content valid, so only a new size repaints.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

} // namespace corvella
