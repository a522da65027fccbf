#include "platform/Presenter.h"

#include <QCoreApplication>

namespace corvella {

void showAlert(Presenter &presenter, ScreenController *over, const QString &title, const QString &message)
{
    presenter.presentAlert(
        over, Alert { title, message, { AlertAction { QCoreApplication::translate("Alert", okTitle), {}, {} } } });
}

} // namespace corvella
