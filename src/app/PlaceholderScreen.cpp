/*
 * Backs a simple QML page whose one button opens or closes the side menu, depending on the action
 * fixed at construction; that same action picks the button's label.
 */
#include "app/PlaceholderScreen.h"

#include "platform/SideMenuContainer.h"

namespace corvella {

PlaceholderScreen::PlaceholderScreen(
    const QString &identifier, QString title, QString message, Action action, QObject *parent)
    : ScreenController(identifier, QUrl(QString::fromLatin1(viewSourceText)), parent)
    , m_title(std::move(title))
    , m_message(std::move(message))
    , m_action(action)
{ }

QString PlaceholderScreen::buttonTitle() const
{
    return m_action == Action::OpenMenu ? QStringLiteral("Menu") : QStringLiteral("Close");
}

void PlaceholderScreen::buttonTapped()
{
    // The container is looked up at each tap; without one the tap does nothing.
    SideMenuContainer *container = SideMenuContainer::find(this);
    if (!container)
        return;
    if (m_action == Action::OpenMenu)
        container->showLeftView(true);
    else
        container->hideLeftView(true);
}

} // namespace corvella
