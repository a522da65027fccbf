#include "platform/WindowList.h"

#include "platform/Window.h"

namespace corvella {

Window *WindowList::keyWindow() const
{
    for (auto *window : m_windows)
        if (window->isKeyWindow())
            return window;
    return nullptr;
}

Window *WindowList::foregroundActiveWindow() const
{
    for (auto *window : m_windows)
        if (window->isForegroundActive())
            return window;
    return nullptr;
}

} // namespace corvella
