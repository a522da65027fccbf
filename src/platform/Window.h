#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>

namespace corvella {

class MainQueue;
class ScreenController;

// The app's window as the screens see it: a root screen, key and visible
// once shown, a size in logical points, and the cross-dissolve that fades a
// new root in. The window owns its root; replacing the root releases the old
// one after the current event, or once the cross-dissolve has faded it out.
class Window : public QObject
{
    Q_OBJECT
    Q_PROPERTY(corvella::ScreenController *rootViewController READ rootViewController NOTIFY rootViewControllerChanged)
    Q_PROPERTY(bool keyWindow READ isKeyWindow NOTIFY keyWindowChanged)
    Q_PROPERTY(double width READ width NOTIFY sizeChanged)
    // Wide enough for the pad layout; the screens follow it as it changes.
    Q_PROPERTY(bool wide READ isWide NOTIFY wideChanged)

public:
    static constexpr double crossDissolveSeconds = 0.3;
    // The narrowest window that takes the pad layout: the calculator's two
    // columns (inputs beside results, 40-point margins) need it, and the side
    // panel, half the window there, still holds the menu's longest row in its
    // pad font. Narrower windows take the phone layout.
    static constexpr double wideLayoutWidth = 700.0;
    [[nodiscard]] static bool isWideWidth(double width) { return width >= wideLayoutWidth; }

    explicit Window(MainQueue &mainQueue, QObject *parent = nullptr);
    ~Window() override;

    [[nodiscard]] ScreenController *rootViewController() const { return m_root; }
    void setRootViewController(ScreenController *root);

    // Key and visible: the window is shown and receives input.
    void makeKeyAndVisible();
    [[nodiscard]] bool isKeyWindow() const { return m_key; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    // True while the window is shown and the application is the one in front
    // (the foreground-active scene): a minimised or covered window is not.
    [[nodiscard]] bool isForegroundActive() const { return m_visible && m_applicationActive; }
    // The platform reports whether the application is the active one; until
    // it does, a shown window counts as in front.
    void setApplicationActive(bool active) { m_applicationActive = active; }

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] double width() const { return m_size.width(); }
    [[nodiscard]] bool isWide() const;
    // The view reports the real size whenever it changes.
    Q_INVOKABLE void resize(double width, double height);

    // Fades the current content over to the new root.
    void transitionCrossDissolve(double seconds = crossDissolveSeconds);

    [[nodiscard]] MainQueue &mainQueue() const { return m_mainQueue; }

Q_SIGNALS:
    void rootViewControllerChanged();
    void keyWindowChanged();
    void sizeChanged();
    // Crossed the wide layout's width, either way.
    void wideChanged();
    void transitionRequested(double seconds);
    // `screen`, a former root, is about to go: a view still showing it lets go now.
    void releasing(corvella::ScreenController *screen);

private:
    void releaseOutgoing();

    MainQueue &m_mainQueue;
    QList<QPointer<ScreenController>> m_outgoing;
    bool m_holdingOutgoing = false;
    ScreenController *m_root = nullptr;
    bool m_key = false;
    bool m_visible = false;
    bool m_applicationActive = true;
    QSizeF m_size;
};

} // namespace corvella
