#include "platform/Window.h"

#include "platform/MainQueue.h"
#include "platform/ScreenController.h"

#include <QPointer>

namespace corvella {

Window::Window(MainQueue &mainQueue, QObject *parent) : QObject(parent), m_mainQueue(mainQueue) {}

Window::~Window()
{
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
        old->setWindow(nullptr);
        old->deleteLater();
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

void Window::resize(double width, double height)
{
    const QSizeF size(width, height);
    if (size == m_size)
        return;
    m_size = size;
    Q_EMIT sizeChanged();
}

void Window::transitionCrossDissolve(double seconds)
{
    Q_EMIT transitionRequested(seconds);
}

} // namespace corvella
