/*
 * Answers which window is key, in front or wide, and which screen lies on top. The searches go in
 * the order windows were added, so the earliest match wins.
 */
#include "platform/WindowList.h"

#include "platform/NavigationController.h"
#include "platform/ScreenController.h"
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

bool WindowList::wideLayout() const
{
    // Goes by the first window whether or not it is key; with no windows the answer is false.
    const Window *main = mainWindow();
    return main && main->isWide();
}

ScreenController *topMostViewController(const WindowList &windows)
{
    const Window *key = windows.keyWindow();
    ScreenController *current = key ? key->rootViewController() : nullptr;
    if (!current)
        return nullptr;
    while (current->presentedController())
        current = current->presentedController();
    // Only the last presented screen is tested, and a stack without a visible screen is returned
    // itself.
    if (auto *nav = qobject_cast<NavigationController *>(current); nav && nav->visibleViewController())
        current = nav->visibleViewController();
    return current;
}

} // namespace corvella
