#include "platform/Window.h"

#include "platform/MainQueue.h"
#include "platform/ScreenController.h"

#include <utility>

namespace corvella {

Window::Window(MainQueue &mainQueue, QObject *parent)
    : QObject(parent)
    , m_mainQueue(mainQueue)
{ }

Window::~Window()
{
    for (const auto &screen : std::as_const(m_outgoing))
        delete screen.data();
    delete m_root;
}

void Window::setRootViewController(ScreenController *root)
{
    if (root == m_root)
        return;
    ScreenController *old = m_root;
    if (old && m_visible)
        old->beginAppearance(false);
    m_root = root;
    if (root) {
        root->setParent(this);
        root->setWindow(this);
        if (m_visible)
            root->beginAppearance(true);
    }
    Q_EMIT rootViewControllerChanged();
    if (old) {
        if (m_visible)
            old->endAppearance(false);
        m_outgoing.append(old);
        QPointer<Window> self = this;
        m_mainQueue.async([self] {
            if (Window *w = self.data(); w && !w->m_holdingOutgoing)
                w->releaseOutgoing();
        });
    }
    if (root && m_visible) {
        QPointer<ScreenController> shown = root;
        m_mainQueue.async([this, shown] {
            if (shown && shown == m_root)
                shown->endAppearance(true);
        });
    }
}

void Window::makeKeyAndVisible()
{
    if (!m_key) {
        m_key = true;
        Q_EMIT keyWindowChanged();
    }
    if (m_visible)
        return;
    m_visible = true;
    if (m_root) {
        m_root->beginAppearance(true);
        QPointer<ScreenController> shown = m_root;
        m_mainQueue.async([this, shown] {
            if (shown && shown == m_root)
                shown->endAppearance(true);
        });
    }
}

bool Window::isWide() const
{
    return isWideWidth(m_size.width());
}

void Window::resize(double width, double height)
{
    const QSizeF size(width, height);
    if (size == m_size)
        return;
    const bool wasWide = isWide();
    m_size = size;
    Q_EMIT sizeChanged();
    if (isWide() != wasWide)
        Q_EMIT wideChanged();
}

void Window::transitionCrossDissolve(double seconds)
{
    // The outgoing root's view is still on screen while it fades.
    m_holdingOutgoing = true;
    QPointer<Window> self = this;
    m_mainQueue.asyncAfter(MainQueue::Seconds { seconds }, [self] {
        if (Window *w = self.data()) {
            w->m_holdingOutgoing = false;
            w->releaseOutgoing();
        }
    });
    Q_EMIT transitionRequested(seconds);
}

void Window::releaseOutgoing()
{
    const auto outgoing = std::exchange(m_outgoing, {});
    for (const auto &pointer : outgoing)
        if (ScreenController *screen = pointer.data()) {
            Q_EMIT releasing(screen);
            screen->setWindow(nullptr);
            screen->deleteLater();
        }
}

} // namespace corvella
