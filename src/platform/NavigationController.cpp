/*
 * Keeps a stack of screens and turns pushes and pops into appearance events, signals for the view
 * and, for popped screens, a delayed release. Will-events run at once, while the did-appear of the
 * incoming screen waits for the main queue, so it follows the current event. Events are sent only
 * while the stack is showing; otherwise the top screen gets them when this controller itself
 * appears, through visibleChildren.
 */
#include "platform/NavigationController.h"

#include "platform/MainQueue.h"
#include "platform/Window.h"
#include "themes/ThemeAppearance.h"

#include <QPointer>

namespace corvella {

NavigationController::NavigationController(ScreenController *root, QObject *parent)
    : ScreenController(QString::fromLatin1(identifierText), {}, parent)
    , m_barTitleColor(ThemePaint::from(Paint::semantic(SemanticColor::Label)))
    , m_barTint(m_barTitleColor)
    , m_barTextHalo(ThemePaint::from(Paint::semantic(SemanticColor::Clear)))
{
    if (root) {
        root->setParentController(this);
        m_stack.append(root);
    }
}

ScreenController *NavigationController::topViewController() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last();
}

bool NavigationController::isTopScreen(const QString &identifier) const
{
    const ScreenController *top = topViewController();
    return top && top->identifier() == identifier;
}

ScreenController *NavigationController::visibleViewController() const
{
    auto *top = topViewController();
    if (top && top->presentedController())
        return top->presentedController();
    return top;
}

ScreenController *NavigationController::controllerAt(int index) const
{
    return index >= 0 && index < m_stack.size() ? m_stack.at(index) : nullptr;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    if (m_barHidden == hidden)
        return;
    // Both fields are set before the signal because the hidden and animated properties share it; a
    // view reading either one then sees the new pair.
    m_barHidden = hidden;
    m_barAnimated = animated;
    Q_EMIT navigationBarHiddenChanged();
}

void NavigationController::setNavigationBarTransparent(bool transparent)
{
    if (m_barTransparent == transparent)
        return;
    m_barTransparent = transparent;
    Q_EMIT navigationBarLookChanged();
}

void NavigationController::setNavigationBarTitleColor(const ThemePaint &color)
{
    if (m_barTitleColor == color)
        return;
    m_barTitleColor = color;
    Q_EMIT navigationBarLookChanged();
}

void NavigationController::setNavigationBarTint(const ThemePaint &tint)
{
    if (m_barTint == tint)
        return;
    m_barTint = tint;
    Q_EMIT navigationBarLookChanged();
}

void NavigationController::setNavigationBarTextHalo(const ThemePaint &halo)
{
    if (m_barTextHalo == halo)
        return;
    m_barTextHalo = halo;
    Q_EMIT navigationBarLookChanged();
}

std::vector<ScreenController *> NavigationController::visibleChildren() const
{
    if (auto *top = topViewController())
        return { top };
    return {};
}

bool NavigationController::isShowing() const
{
    // False until this controller's own view has loaded, so screens pushed during setup get no
    // events from the push itself.
    const Window *w = window();
    return w && w->isVisible() && isViewLoaded();
}

void NavigationController::pushViewController(ScreenController *screen, bool animated)
{
    // Refuses a screen found anywhere in the stack, not just on top, so no controller is listed
    // twice.
    if (!screen || m_stack.contains(screen))
        return;
    const bool showing = isShowing();
    QPointer<ScreenController> previous = topViewController();
    // Comes before beginAppearance so that the screen's viewDidLoad and viewWillAppear can already
    // reach navigationController() and window().
    screen->setParentController(this);
    if (showing) {
        if (previous)
            previous->beginAppearance(false);
        screen->beginAppearance(true);
    }
    // Appended after the will-events: inside them topViewController() still names the previous
    // screen.
    m_stack.append(screen);
    Q_EMIT stackChanged();
    Q_EMIT pushed(screen, animated);
    if (showing) {
        // Guarded pointers, since either screen may be deleted before the queued work runs.
        QPointer<ScreenController> appearing = screen;
        window()->mainQueue().async([previous, appearing] {
            if (previous)
                previous->endAppearance(false);
            if (appearing)
                appearing->endAppearance(true);
        });
    }
}

bool NavigationController::popViewController(bool animated)
{
    if (m_stack.size() < 2)
        return false;
    const bool showing = isShowing();
    // Taken off first, so unlike in a push, the will-events already see the revealed screen on
    // top.
    ScreenController *leaving = m_stack.takeLast();
    QPointer<ScreenController> revealed = m_stack.last();
    if (showing) {
        leaving->beginAppearance(false);
        revealed->beginAppearance(true);
    }
    Q_EMIT stackChanged();
    Q_EMIT popped(animated);
    // Drops only the container link; the QObject parent stays, so this controller still deletes
    // the screen if it is destroyed before the release.
    leaving->setParentController(nullptr);
    if (showing) {
        leaving->endAppearance(false);
        MainQueue &queue = window()->mainQueue();
        queue.async([revealed] {
            if (revealed)
                revealed->endAppearance(true);
        });
        QPointer<ScreenController> released = leaving;
        // Waits 0.5 s for the pop animation, then releaseWhenUnseen waits further if a view still
        // holds the screen.
        queue.asyncAfter(MainQueue::Seconds { poppedReleaseSeconds }, [released] {
            if (released)
                released->releaseWhenUnseen();
        });
    } else {
        leaving->releaseWhenUnseen();
    }
    return true;
}

} // namespace corvella
