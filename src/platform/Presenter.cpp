#include "platform/Presenter.h"

namespace corvella {

void showAlert(Presenter &presenter, ScreenController *over, const QString &title, const QString &message)
{
    presenter.presentAlert(over, Alert { title, message, { AlertAction { QString::fromLatin1(okTitle), {}, {} } } });
}

} // namespace corvella
