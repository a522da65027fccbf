/*
 * Keeps a centre screen and an optional left panel under one parent, and holds the panel's open
 * state for a view to follow. Requests to show or hide and the view's own reports all end in
 * setLeftShown(), which signals only a real change.
 */
#include "platform/SideMenuContainer.h"

#include "platform/NavigationController.h"

namespace corvella {

SideMenuContainer::SideMenuContainer(NavigationController *center, ScreenController *left, QObject *parent)
    : ScreenController(QString::fromLatin1(identifierText), {}, parent)
    , m_center(center)
    , m_left(left)
{
    if (m_center)
        m_center->setParentController(this);
    if (m_left)
        m_left->setParentController(this);
}

SideMenuContainer *SideMenuContainer::find(const ScreenController *screen)
{
    for (auto *p = screen ? screen->parentController() : nullptr; p; p = p->parentController())
        if (auto *container = qobject_cast<SideMenuContainer *>(p))
            return container;
    return nullptr;
}

void SideMenuContainer::setLeftViewWidth(double width)
{
    // The comparison is relative, so from the initial 0 any non-zero width counts as a change.
    if (qFuzzyCompare(m_leftWidth, width))
        return;
    m_leftWidth = width;
    Q_EMIT leftViewWidthChanged();
}

void SideMenuContainer::viewDidLoad()
{
    // The panel's screen lives as long as the container, so it loads with it
    // even though opening the panel later is not an appearance.
    if (m_left)
        m_left->loadViewIfNeeded();
}

void SideMenuContainer::showLeftView(bool animated)
{
    if (m_left)
        setLeftShown(true, animated);
}

void SideMenuContainer::hideLeftView(bool animated)
{
    setLeftShown(false, animated);
}

void SideMenuContainer::leftPanelMoved(bool shown)
{
    // The panel has already moved, so the state follows without animation; a report that matches
    // the current state ends in setLeftShown() without a signal.
    setLeftShown(shown, false);
}

void SideMenuContainer::prepareLeftView()
{
    if (m_leftViewWanted)
        return;
    m_leftViewWanted = true;
    Q_EMIT leftViewWantedChanged();
}

void SideMenuContainer::setLeftShown(bool shown, bool animated)
{
    // Asked for before the shown state changes, so the view is wanted by the time
    // leftPanelShownChanged() goes out.
    if (shown)
        prepareLeftView();
    if (m_leftShown == shown)
        return;
    m_leftShown = shown;
    // Must be stored before the signal, which announces both properties. A repeated request
    // returns above and leaves the flag of the last real change.
    m_animated = animated;
    Q_EMIT leftPanelShownChanged();
}

std::vector<ScreenController *> SideMenuContainer::visibleChildren() const
{
    return { m_center };
}

} // namespace corvella
