/*
 * Makes the launch decision for a connecting window scene from one stored setting, and turns quick
 * actions, from launch or later, into a delayed signal.
 */
#include "app/SceneDelegate.h"

#include "app/AppConstants.h"
#include "app/HomeRoot.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/MainQueue.h"
#include "platform/QuickActions.h"

#include <QPointer>

namespace corvella {

void SceneDelegate::willConnect(bool isWindowScene, const ConnectionOptions &options)
{
    if (!isWindowScene)
        return;
    // While isWelcom is false neither the home root nor a launch shortcut is handled, but the
    // fetch below still runs.
    if (m_services.settings.boolForKey(keys::isWelcom)) {
        if (window)
            m_services.homeRoot.install(window, m_services.pad);
        if (options.shortcutType)
            handleShortcut(*options.shortcutType);
    }
    m_services.fetchRemoteConfig();
}

void SceneDelegate::performActionForShortcutItem(const QString &type, const std::function<void(bool)> &completion)
{
    // The completion hears the result at once, before quickActionDue is emitted.
    const bool handled = handleShortcut(type);
    if (completion)
        completion(handled);
}

bool SceneDelegate::handleShortcut(const QString &type)
{
    const bool handled = type == QLatin1String(quickactions::bugs) || type == QLatin1String(quickactions::theme);
    // QPointer drops the call when the delegate is destroyed within the delay.
    m_services.mainQueue.asyncAfter(
        MainQueue::Seconds { app::shortcutPostDelaySeconds }, [self = QPointer(this), type] {
            if (self)
                Q_EMIT self->quickActionDue(type);
        });
    return handled;
}

} // namespace corvella
