/*
 * Wraps a title and message in an alert with one translated OK action and hands it to the
 * presenter.
 */
#include "platform/Presenter.h"

#include <QCoreApplication>

namespace corvella {

void showAlert(Presenter &presenter, const QString &title, const QString &message)
{
    presenter.presentAlert(
        Alert { title, message, { AlertAction { QCoreApplication::translate("Alert", okTitle), {}, {} } } });
}

} // namespace corvella
