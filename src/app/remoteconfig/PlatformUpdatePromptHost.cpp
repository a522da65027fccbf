/*
 * Forwards the update prompt's requests to the window's navigation callbacks, the presenter and
 * the URL opener. Either callback may be empty: without showCalculator nothing happens, and
 * without shown no page counts as visible, so presentOnTopMost refuses the alert.
 */
#include "app/remoteconfig/PlatformUpdatePromptHost.h"

#include "platform/Alert.h"
#include "platform/PlatformServices.h"
#include "platform/Presenter.h"
#include "platform/UrlOpener.h"

namespace corvella {

void PlatformUpdatePromptHost::showCalculator()
{
    if (m_pages.showCalculator)
        m_pages.showCalculator();
}

bool PlatformUpdatePromptHost::isOnTheWayToCalculator() const
{
    return m_pages.shown && m_pages.shown();
}

bool PlatformUpdatePromptHost::presentOnTopMost(const Alert &alert)
{
    // Over whatever the window shows, once it shows a page.
    if (!isOnTheWayToCalculator())
        return false;
    m_services.presenter.presentAlert(alert);
    return true;
}

bool PlatformUpdatePromptHost::openUrl(const QUrl &url)
{
    return m_services.urlOpener.openUrl(url);
}

} // namespace corvella
