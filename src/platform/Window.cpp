/*
 * Stores the window's size and signals when the layout it calls for changes.
 */
#include "platform/Window.h"

namespace corvella {

bool Window::isWide() const
{
    return isWideWidth(m_size.width());
}

void Window::resize(double width, double height)
{
    const QSizeF size(width, height);
    if (size == m_size)
        return;
    // Taken before the size is replaced: 690 to 710 raises both signals, 710 to 900 only
    // sizeChanged().
    const bool wasWide = isWide();
    m_size = size;
    Q_EMIT sizeChanged();
    if (isWide() != wasWide)
        Q_EMIT wideChanged();
}

} // namespace corvella
