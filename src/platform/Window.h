#pragma once

#include <QObject>
#include <QSizeF>

namespace corvella {

// The app's window as the screens see it: its size in logical points, which
// layout that size takes, and whether the window is in front. The view
// reports the size whenever it changes; the screens follow `wide` while the
// app runs.
class Window : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double width READ width NOTIFY sizeChanged FINAL)
    // Wide enough for the pad layout; the screens follow it as it changes.
    Q_PROPERTY(bool wide READ isWide NOTIFY wideChanged FINAL)

public:
    // The narrowest window that takes the pad layout: the calculator's two
    // columns (inputs beside results, 40-point margins) need it, and the side
    // panel, half the window there, still holds the menu's longest row in its
    // pad font. Narrower windows take the phone layout.
    static constexpr double wideLayoutWidth = 700.0;
    [[nodiscard]] static bool isWideWidth(double width) { return width >= wideLayoutWidth; }

    using QObject::QObject;

    // Shown, and the application is the one in front: a minimised or
    // covered window is not.
    [[nodiscard]] bool isInFront() const { return m_shown && m_applicationActive; }
    void setShown(bool shown) { m_shown = shown; }
    // The platform reports whether the application is the active one; until
    // it does, a shown window counts as in front.
    void setApplicationActive(bool active) { m_applicationActive = active; }

    [[nodiscard]] double width() const { return m_size.width(); }
    [[nodiscard]] bool isWide() const;
    Q_INVOKABLE void resize(double width, double height);

Q_SIGNALS:
    void sizeChanged();
    // Crossed the wide layout's width, either way.
    void wideChanged();

private:
    bool m_shown = false;
    bool m_applicationActive = true;
    QSizeF m_size;
};

} // namespace corvella
