#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QSvgRenderer;

namespace corvella {

// Draws a one-colour SVG icon in any colour: the icon's strokes and fills
// are written as "currentColor" and take `color`, so one drawing serves the
// plain look in either palette and white on a theme's gradient. Painted with
// QPainter, so the software scene graph draws it too.
class TintedIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A qrc: or file address of the SVG, or one relative to the QML file
    // that declares the icon.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit TintedIcon(QQuickItem *parent = nullptr);
    ~TintedIcon() override;

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // Whether the source could be read as an SVG.
    [[nodiscard]] bool isValid() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();

private:
    void reload();
    // The drawing in the current colour, read from the SVG when first needed
    // after a change: an icon given its source and its colour one after the
    // other reads its file once, when it is drawn.
    [[nodiscard]] QSvgRenderer *renderer() const;

    QUrl m_source;
    QColor m_color { Qt::black };
    QByteArray m_svg;
    mutable std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace corvella
