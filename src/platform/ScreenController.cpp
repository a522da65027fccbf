/*
 * Holds the links between screens (container, presented, presenting) and passes appearance events
 * down to visible children. Window and navigation lookups climb these links, so they work only
 * once a screen has been attached. A count of attached views decides when a released screen may be
 * deleted.
 */
#include "platform/ScreenController.h"

#include "platform/NavigationController.h"
#include "platform/Window.h"

namespace corvella {

ScreenController::ScreenController(QString identifier, QUrl viewSource, QObject *parent)
    : QObject(parent)
    , m_identifier(std::move(identifier))
    , m_viewSource(std::move(viewSource))
{ }

ScreenController::~ScreenController()
{
    // Clears both ends of the modal link, so neither partner keeps a dangling pointer.
    if (m_presenting && m_presenting->m_presented == this)
        m_presenting->m_presented = nullptr;
    if (m_presented)
        m_presented->m_presenting = nullptr;
}

void ScreenController::viewDetached()
{
    // Signals only on the step from 1 to 0; a surplus detach at 0 is ignored.
    if (m_views > 0 && --m_views == 0)
        Q_EMIT viewsDetached();
}

void ScreenController::releaseWhenUnseen()
{
    // deleteLater lets the code now running on this screen finish first.
    if (!isShownByView())
        deleteLater();
    else
        connect(this, &ScreenController::viewsDetached, this, &QObject::deleteLater, Qt::SingleShotConnection);
}

void ScreenController::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void ScreenController::loadViewIfNeeded()
{
    if (m_viewLoaded)
        return;
    // Set before the call, so a viewDidLoad that asks for loading again does not recurse.
    m_viewLoaded = true;
    viewDidLoad();
}

void ScreenController::setParentController(ScreenController *parent)
{
    // Null clears the container link but leaves QObject ownership unchanged.
    m_parentController = parent;
    if (parent)
        setParent(parent);
}

NavigationController *ScreenController::navigationController() const
{
    // Starts at the container, so a navigation controller does not find itself.
    for (auto *p = m_parentController; p; p = p->m_parentController)
        if (auto *nav = qobject_cast<NavigationController *>(p))
            return nav;
    return nullptr;
}

void ScreenController::setPresentedController(ScreenController *screen)
{
    if (m_presented == screen)
        return;
    if (m_presented)
        m_presented->m_presenting = nullptr;
    m_presented = screen;
    if (screen)
        screen->m_presenting = this;
    Q_EMIT presentedControllerChanged();
}

Window *ScreenController::window() const
{
    // Climbs to the root, preferring the container over the presenter, since only the root's
    // window pointer is read.
    const ScreenController *screen = this;
    while (screen->m_parentController || screen->m_presenting)
        screen = screen->m_parentController ? screen->m_parentController : screen->m_presenting;
    return screen->m_window;
}

void ScreenController::beginAppearance(bool appearing)
{
    if (appearing) {
        loadViewIfNeeded();
        viewWillAppear();
    } else {
        viewWillDisappear();
    }
    // Children follow their container, after its own event; loading likewise runs from the outside
    // in.
    for (auto *child : visibleChildren())
        if (child)
            child->beginAppearance(appearing);
}

void ScreenController::endAppearance(bool appearing)
{
    if (appearing)
        viewDidAppear();
    else
        viewDidDisappear();
    for (auto *child : visibleChildren())
        if (child)
            child->endAppearance(appearing);
}

} // namespace corvella
