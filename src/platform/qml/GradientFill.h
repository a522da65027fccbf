#pragma once

#include "platform/ThemeLook.h"

#include <QLineF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace corvella {

// Paints a linear gradient over the whole item, with any number of stops and
// at any angle: the angle's line runs through the centre and is as long as
// the item's extent along it, so the first and last colours land exactly in
// the two opposite corners (90 degrees runs from the left edge to the right).
// Drawn with QPainter, so it looks the same with every scene graph backend.
// With a corner radius the fill is a rounded rectangle, its edges smoothed.
class GradientFill : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(corvella::ThemeGradient gradient READ gradient WRITE setGradient NOTIFY gradientChanged FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged FINAL)

public:
    explicit GradientFill(QQuickItem *parent = nullptr);

    [[nodiscard]] ThemeGradient gradient() const { return m_gradient; }
    void setGradient(const ThemeGradient &gradient);
    [[nodiscard]] qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);

    void paint(QPainter *painter) override;

    // The start and end of the gradient's line over `size`.
    [[nodiscard]] static QLineF gradientLine(const QSizeF &size, qreal angleDegrees);

Q_SIGNALS:
    void gradientChanged();
    void cornerRadiusChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void updateOpaquePainting();

    ThemeGradient m_gradient;
    qreal m_cornerRadius = 0.0;
};

} // namespace corvella
