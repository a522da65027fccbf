#include "app/remoteconfig/PlatformUpdatePromptHost.h"

#include "platform/Alert.h"
#include "platform/PlatformServices.h"
#include "platform/Presenter.h"
#include "platform/ScreenCatalogue.h"
#include "platform/SideMenuContainer.h"
#include "platform/UrlOpener.h"
#include "platform/Window.h"
#include "platform/WindowList.h"

namespace corvella {

void PlatformUpdatePromptHost::setHomeRoot()
{
    m_services.setHomeRoot();
}

bool PlatformUpdatePromptHost::isOnTheWayToCalculator() const
{
    const Window *key = m_services.windows.keyWindow();
    const ScreenController *root = key ? key->rootViewController() : nullptr;
    if (!root)
        return false;
    return qobject_cast<const SideMenuContainer *>(root) || root->identifier() == QLatin1String(screens::onboarding);
}

bool PlatformUpdatePromptHost::presentOnTopMost(const Alert &alert)
{
    ScreenController *top = topMostViewController(m_services.windows);
    if (!top)
        return false;
    m_services.presenter.presentAlert(top, alert);
    return true;
}

bool PlatformUpdatePromptHost::openUrl(const QUrl &url)
{
    return m_services.urlOpener.openUrl(url);
}

} // namespace corvella
