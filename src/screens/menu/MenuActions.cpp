/*
 * Carries the menu's outward actions to the URL opener and the presenter. Addresses first pass
 * through webAddress, whose empty result keeps a store page or document from being opened.
 */
#include "screens/menu/MenuActions.h"

#include "corvella/BuildConfig.h"
#include "platform/PlatformServices.h"
#include "platform/Presenter.h"
#include "platform/UrlOpener.h"
#include "screens/menu/BuildText.h"
#include "screens/menu/MenuConstants.h"
#include "screens/menu/MenuLog.h"

#include <QCoreApplication>

namespace corvella {

QUrl MenuActions::webAddress(const QString &text)
{
    // Strict parsing rejects malformed text instead of repairing it; trimming first forgives stray
    // spaces at the ends.
    QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    return url;
}

void MenuActions::openStoreAddress(const QString &address) const
{
    const QUrl url = webAddress(address);
    if (url.isEmpty())
        return;
    // The opener outlives the menu; this object does not wait for the answer.
    UrlOpener &opener = m_services.urlOpener;
    // The answer may come after this object is dropped, so the lambda holds the opener by
    // reference and its own copy of the address, but not this.
    opener.canOpenUrl(url, [&opener, url](bool canOpen) {
        if (canOpen && opener.openUrl(url))
            qCDebug(lcMenu).noquote() << menu::storeOpenedLine;
    });
}

void MenuActions::shareApp(QPointF anchor) const
{
    const QUrl store = webAddress(buildText(build::storePageURL));
    //: The name a saved recommendation is offered under, before ".txt"; %1 is the app's name.
    const QString fileName
        = QCoreApplication::translate("MenuActions", "%1 recommendation").arg(buildText(build::appName));
    m_services.presenter.presentShareSheet(
        ShareContent { QCoreApplication::translate(menu::textContext, menu::recommendationText), store,
            QRectF(anchor, QSizeF(0, 0)), fileName });
}

void MenuActions::showDocument(const QString &address) const
{
    const QUrl url = webAddress(address);
    // An empty address skips the opener, and both failures end in the same warning.
    if (url.isEmpty() || !m_services.urlOpener.openUrl(url))
        qCWarning(lcMenu) << "could not show the document" << address;
}

} // namespace corvella
