/*
 * Builds a feedback mail from the app version, device model, system version and a lasting user
 * identifier, and hands it to the mail service. compose first asks whether mail can be sent, and
 * only then makes the draft; draft gathers the details and body joins them into text. Since making
 * a draft may create and store the identifier, a device without mail set up stores none.
 */
#include "menu/FeedbackMail.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "corvella/BuildConfig.h"
#include "menu/BuildText.h"
#include "menu/MenuConstants.h"
#include "menu/MenuLog.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "platform/Utils.h"
#include "support/DeviceModel.h"
#include "support/SystemVersion.h"

#include <QUuid>

namespace corvella {

FeedbackMail::FeedbackMail(const PlatformServices &services, QString deviceModel)
    : m_services(services)
    , m_deviceModel(std::move(deviceModel))
{ }

QString FeedbackMail::processDeviceModel()
{
    return QString::fromStdString(deviceModelName());
}

void FeedbackMail::compose(ScreenController *presenting) const
{
    if (!m_services.mail.canSendMail()) {
        Utils(m_services)
            .showAlert(
                presenting, QString::fromLatin1(menu::mailAlertTitle), QString::fromLatin1(menu::mailNotSetUpMessage));
        return;
    }
    // A failed hand-over is only logged; the user sees no alert for it.
    if (!m_services.mail.compose(draft()))
        qCWarning(lcMenu) << "the mail program did not take the feedback mail";
}

MailDraft FeedbackMail::draft() const
{
    // The values are matched by position, so their order has to follow the fields of Details.
    const Details details { buildText(build::appVersion), m_deviceModel,
        QString::fromStdString(reportedSystemVersion(m_services.device.systemVersion())),
        userIdentifier(m_services.settings) };
    return MailDraft { { buildText(build::feedbackRecipient) }, QString::fromLatin1(menu::feedbackSubject),
        body(details), false };
}

QString FeedbackMail::body(const Details &details)
{
    return QString::fromLatin1(menu::feedbackBodyStart) + QLatin1String(menu::appVersionPrefix) + details.appVersion
        + u'\n' + QLatin1String(menu::devicePrefix) + details.deviceModel + u'\n' + QLatin1String(menu::osVersionPrefix)
        + details.systemVersion + u'\n' + QLatin1String(menu::userIdPrefix) + details.userId;
}

QString FeedbackMail::userIdentifier(SettingsStore &settings)
{
    // A stored identifier is parsed and written out again, so braces around it do not reach the
    // mail.
    if (const auto stored = settings.stringForKey(keys::feedbackUserId)) {
        const QUuid uuid = QUuid::fromString(QString::fromStdString(*stored));
        if (!uuid.isNull())
            return uuid.toString(QUuid::WithoutBraces);
    }
    // Nothing usable stored (first mail, or a hand-edited value): a new one.
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Stored before it is returned, so that the next mail can carry the same identifier.
    settings.setValue(made.toStdString(), keys::feedbackUserId);
    return made;
}

} // namespace corvella
