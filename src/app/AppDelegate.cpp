/*
 * Runs the launch steps that need no window: the services are configured, the settings seeded, and
 * the stored settings then decide whether the quick actions are handed over. The list of actions
 * is built afresh on each request.
 */
#include "app/AppDelegate.h"

#include "app/AppConstants.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/AppServices.h"
#include "platform/QuickActions.h"

#include <QCoreApplication>

namespace corvella {

bool AppDelegate::didFinishLaunching()
{
    m_services.appServices.configure();
    // Keyboard avoidance is a phone concern: a desktop window is not covered by its keyboard.
    seedLaunchDefaults(m_services.settings);
    // Read after seeding, so a default stored by that step counts here too.
    if (m_services.settings.valueForKey(keys::isWelcom))
        installQuickActions();
    return true;
}

QString AppDelegate::configurationForConnectingScene()
{
    return QString::fromLatin1(app::sceneConfigurationName);
}

std::vector<QuickActionItem> AppDelegate::quickActionItems()
{
    // Translated at the moment of the call, so a translator has to be installed beforehand;
    // without one the English source texts are used.
    return {
        { QString::fromLatin1(quickactions::theme), QCoreApplication::translate("QuickActions", app::themeTitle), {} },
        { QString::fromLatin1(quickactions::bugs), QCoreApplication::translate("QuickActions", app::bugsTitle),
            QCoreApplication::translate("QuickActions", app::bugsSubtitle) },
        { QString::fromLatin1(quickactions::remove), QCoreApplication::translate("QuickActions", app::removeTitle),
            QCoreApplication::translate("QuickActions", app::removeSubtitle) },
    };
}

void AppDelegate::installQuickActions()
{
    m_services.quickActions.setShortcutItems(quickActionItems());
}

} // namespace corvella
