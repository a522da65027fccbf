/*
 * Asks whether mail can be sent, then either shows an alert or hands over a draft that lists the
 * app version, device, system version and user identifier. The answer arrives in a callback that
 * builds a new FeedbackMail from the services, so the services must outlive the request.
 */
#include "screens/menu/FeedbackMail.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "corvella/BuildConfig.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "platform/Presenter.h"
#include "screens/menu/BuildText.h"
#include "screens/menu/MenuConstants.h"
#include "screens/menu/MenuLog.h"
#include "support/DeviceModel.h"
#include "support/SystemVersion.h"

#include <QCoreApplication>
#include <QUuid>

namespace corvella {

FeedbackMail::FeedbackMail(const PlatformServices &services)
    : m_services(services)
{ }

void FeedbackMail::compose() const
{
    // The answer may come after this object has gone: the services are all it needs.
    const PlatformServices &services = m_services;
    services.mail.canSendMail([&services](bool canSend) {
        if (!canSend) {
            showAlert(services.presenter, QCoreApplication::translate(menu::textContext, menu::mailAlertTitle),
                QCoreApplication::translate(menu::textContext, menu::mailNotSetUpMessage));
            return;
        }
        // The draft is made only after a positive answer, so no identifier is created and stored
        // when mail is not set up.
        if (!services.mail.compose(FeedbackMail(services).draft()))
            qCWarning(lcMenu) << "the mail program did not take the feedback mail";
    });
}

// Although const, this can write to the settings: userIdentifier() stores a new identifier when it
// finds none.
MailDraft FeedbackMail::draft() const
{
    const Details details { buildText(build::appVersion),
        QString::fromStdString(modelNameForIdentifier(m_services.device.hardwareIdentifier())),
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

// Gives the same identifier for each mail as long as the stored one can be read. Text that is no
// UUID, and the null UUID, count as missing. A stored value with braces or capitals comes back
// without braces and in lower case.
QString FeedbackMail::userIdentifier(SettingsStore &settings)
{
    if (const auto stored = settings.stringForKey(keys::feedbackUserId)) {
        const QUuid uuid = QUuid::fromString(QString::fromStdString(*stored));
        if (!uuid.isNull())
            return uuid.toString(QUuid::WithoutBraces);
    }
    // Nothing usable stored (first mail, or a hand-edited value): a new one.
    QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Stored before it is used, so the next mail carries the same identifier.
    settings.setValue(made.toStdString(), keys::feedbackUserId);
    return made;
}

} // namespace corvella
