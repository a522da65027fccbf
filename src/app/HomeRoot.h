#pragma once

namespace corvella {

class AfterFirstFrame;
class Calculator;
class SideMenuContainer;
class Window;
struct PlatformServices;

// Chooses the window's first page, and builds the main navigation
// structure: a side-menu container around a navigation stack (bar hidden)
// holding a fresh home screen, with the side menu as its left panel,
// installed as a window's root with a cross-dissolve. The old root goes with
// everything in it. Given `later`, the menu's view is built once the window
// has drawn its first frame.
class HomeRoot
{
public:
    explicit HomeRoot(const PlatformServices &services, AfterFirstFrame *later = nullptr)
        : m_services(services)
        , m_later(later)
    { }

    // The window's first page: the main structure once the onboarding has
    // been finished ("isWelcom"), the onboarding pages (made only then)
    // otherwise. The window is key and visible afterwards.
    void showFirstPage(Window *window) const;
    // Installs on the key window; nothing when no window is key.
    void setHomeRoot() const;
    // Installs on `window`; none when it is absent or the home screen cannot be made.
    SideMenuContainer *install(Window *window) const;

    // The calculator of the main structure `window` shows, or none.
    [[nodiscard]] static Calculator *calculatorOn(const Window &window);

    // The left panel's width for a window `windowWidth` points wide: the
    // window less a margin in the phone layout, half of it in the pad's.
    [[nodiscard]] static double leftViewWidth(double windowWidth);

private:
    const PlatformServices &m_services;
    AfterFirstFrame *m_later;
};

} // namespace corvella
