/*
 * Parents a row of screens and reports the selected one as the only visible child.
 */
#include "platform/TabBarController.h"

namespace corvella {

TabBarController::TabBarController(QList<ScreenController *> screens, QObject *parent)
    : ScreenController(QString::fromLatin1(identifierText), {}, parent)
    , m_screens(std::move(screens))
{
    for (auto *screen : m_screens)
        screen->setParentController(this);
}

ScreenController *TabBarController::selectedViewController() const
{
    // The index is stored unchecked and tested here: with three screens, 0 to 2 select one, while
    // -1 or 3 gives null and so no visible child.
    return m_selected >= 0 && m_selected < m_screens.size() ? m_screens.at(m_selected) : nullptr;
}

void TabBarController::setSelectedIndex(int index)
{
    m_selected = index;
}

std::vector<ScreenController *> TabBarController::visibleChildren() const
{
    if (auto *selected = selectedViewController())
        return { selected };
    return {};
}

} // namespace corvella
