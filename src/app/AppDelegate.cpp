#include "app/AppDelegate.h"

#include "app/AppConstants.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/AppServices.h"
#include "platform/QuickActions.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcApp, "corvella.app")

namespace corvella {
namespace {

QString describe(const QVariantMap &userInfo)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(userInfo)).toJson(QJsonDocument::Compact));
}

// What the log shows of a token: its length and a fixed number of its first
// characters, but never more than half of it, so a short token is not logged whole.
QString redactedToken(const QString &token)
{
    const qsizetype shown = std::min<qsizetype>(app::tokenLogVisibleCharacters, token.size() / 2);
    QString length
        = token.size() == 1 ? QStringLiteral("1 character") : QStringLiteral("%1 characters").arg(token.size());
    if (shown == 0)
        return length;
    return length + QStringLiteral(", starting \"%1\"").arg(token.left(shown));
}

} // namespace

bool AppDelegate::didFinishLaunching()
{
    m_services.appServices.configure();
    m_services.userNotifications.setDelegate(this);
    m_services.appServices.setRegistrationTokenHandler(
        [this](const std::optional<QString> &token) { didReceiveRegistrationToken(token); });
    // Keyboard avoidance is a phone concern: a desktop window is not covered by its keyboard.
    seedLaunchDefaults(m_services.settings);
    if (m_services.settings.valueForKey(keys::isWelcom))
        installQuickActions();
    m_services.appServices.setBadgeNumber(0);
    return true;
}

QString AppDelegate::configurationForConnectingScene()
{
    return QString::fromLatin1(app::sceneConfigurationName);
}

void AppDelegate::didRegisterForRemoteNotifications(const QByteArray &deviceToken)
{
    m_services.appServices.setPushToken(deviceToken);
}

void AppDelegate::didReceiveRegistrationToken(const std::optional<QString> &token)
{
    const QString text = token.value_or(QString());
    qCInfo(lcApp).noquote() << app::tokenLogPrefix << redactedToken(text);
    m_services.settings.setValue(text.toStdString(), keys::fcmToken);
}

std::vector<QuickActionItem> AppDelegate::quickActionItems()
{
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

int AppDelegate::willPresentNotification(const QVariantMap &userInfo)
{
    qCInfo(lcApp).noquote() << "notification in front:" << describe(userInfo);
    return Badge | Sound | Alert;
}

void AppDelegate::didReceiveNotificationResponse(const QVariantMap &userInfo)
{
    qCInfo(lcApp).noquote() << "notification answered:" << describe(userInfo);
}

} // namespace corvella
