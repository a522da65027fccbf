#pragma once

#include <QList>

namespace corvella {

class ScreenController;
class Window;

// The application's windows in order; the desktop app has one.
class WindowList
{
public:
    void add(Window *window) { m_windows.append(window); }
    void remove(Window *window) { m_windows.removeAll(window); }

    [[nodiscard]] const QList<Window *> &windows() const { return m_windows; }
    // The first key window, or none.
    [[nodiscard]] Window *keyWindow() const;
    // The first window shown in front, or none.
    [[nodiscard]] Window *foregroundActiveWindow() const;
    // The window the screens lay themselves out for (the app's first), or none.
    [[nodiscard]] Window *mainWindow() const { return m_windows.isEmpty() ? nullptr : m_windows.first(); }
    // The main window is wide enough for the pad layout.
    [[nodiscard]] bool wideLayout() const;

private:
    QList<Window *> m_windows;
};

// The screen on top of the key window: its root, then the screens presented
// over it to the last, then that one's visible screen when it is a
// navigation stack. None without a key window or a root.
[[nodiscard]] ScreenController *topMostViewController(const WindowList &windows);

} // namespace corvella
