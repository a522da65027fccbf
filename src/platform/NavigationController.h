#pragma once

#include "platform/ScreenController.h"
#include "platform/ThemeLook.h"

#include <QList>

namespace corvella {

// A stack of screens, the top one visible; the bar can be hidden.
// Owns its screens: a popped screen is released. The bar shows the top
// screen's title; a screen may make the bar transparent (its own background
// then runs under it) and colour the bar's title and back control.
// The base named in full: the QML type registrar knows it by that name alone.
class NavigationController : public corvella::ScreenController
{
    Q_OBJECT
    Q_PROPERTY(bool navigationBarHidden READ isNavigationBarHidden WRITE setNavigationBarHidden NOTIFY
            navigationBarHiddenChanged)
    // Whether the view animates the bar's latest change.
    Q_PROPERTY(bool navigationBarAnimated READ isNavigationBarAnimated NOTIFY navigationBarHiddenChanged)
    Q_PROPERTY(corvella::ScreenController *topViewController READ topViewController NOTIFY stackChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(bool navigationBarTransparent READ isNavigationBarTransparent NOTIFY navigationBarLookChanged)
    Q_PROPERTY(
        corvella::ThemePaint navigationBarTitleColor READ navigationBarTitleColor NOTIFY navigationBarLookChanged)
    Q_PROPERTY(corvella::ThemePaint navigationBarTint READ navigationBarTint NOTIFY navigationBarLookChanged)
    Q_PROPERTY(corvella::ThemePaint navigationBarTextHalo READ navigationBarTextHalo NOTIFY navigationBarLookChanged)

public:
    static constexpr auto identifierText = "UINavigationController";
    // A popped screen outlives the view's pop animation by this much, and
    // any view still showing it (ScreenController::releaseWhenUnseen).
    static constexpr double poppedReleaseSeconds = 0.5;

    explicit NavigationController(ScreenController *root, QObject *parent = nullptr);

    void pushViewController(ScreenController *screen, bool animated = true);
    // Pops the top screen unless it is the root; returns whether one was popped.
    bool popViewController(bool animated = true);
    Q_INVOKABLE void goBack() { popViewController(true); }

    [[nodiscard]] const QList<ScreenController *> &viewControllers() const { return m_stack; }
    [[nodiscard]] ScreenController *topViewController() const;
    // Whether the top screen is one made under `identifier`: a screen the
    // user asks for again while it is in front is not stacked twice.
    [[nodiscard]] bool isTopScreen(const QString &identifier) const;
    // The top screen, or what it presents modally.
    [[nodiscard]] ScreenController *visibleViewController() const;
    [[nodiscard]] int depth() const { return static_cast<int>(m_stack.size()); }
    Q_INVOKABLE [[nodiscard]] corvella::ScreenController *controllerAt(int index) const;

    [[nodiscard]] bool isNavigationBarHidden() const { return m_barHidden; }
    [[nodiscard]] bool isNavigationBarAnimated() const { return m_barAnimated; }
    void setNavigationBarHidden(bool hidden) { setNavigationBarHidden(hidden, false); }
    void setNavigationBarHidden(bool hidden, bool animated);

    [[nodiscard]] bool isNavigationBarTransparent() const { return m_barTransparent; }
    void setNavigationBarTransparent(bool transparent);
    // The bar's title, and its tint: the back control. Both the label colour
    // of the plain look until a screen says otherwise.
    [[nodiscard]] ThemePaint navigationBarTitleColor() const { return m_barTitleColor; }
    void setNavigationBarTitleColor(const ThemePaint &color);
    [[nodiscard]] ThemePaint navigationBarTint() const { return m_barTint; }
    void setNavigationBarTint(const ThemePaint &tint);
    // The outline of the title and the back control over a screen that runs
    // under a transparent bar; clear until a screen says otherwise.
    [[nodiscard]] ThemePaint navigationBarTextHalo() const { return m_barTextHalo; }
    void setNavigationBarTextHalo(const ThemePaint &halo);

Q_SIGNALS:
    void navigationBarHiddenChanged();
    void navigationBarLookChanged();
    void stackChanged();
    // The view animates the change of top screen.
    void pushed(corvella::ScreenController *screen, bool animated);
    void popped(bool animated);

protected:
    [[nodiscard]] std::vector<ScreenController *> visibleChildren() const override;

private:
    [[nodiscard]] bool isShowing() const;

    QList<ScreenController *> m_stack;
    bool m_barHidden = false;
    bool m_barAnimated = false;
    bool m_barTransparent = false;
    ThemePaint m_barTitleColor;
    ThemePaint m_barTint;
    ThemePaint m_barTextHalo;
};

} // namespace corvella
