#include "platform/qt/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QStandardPaths>

namespace corvella {
namespace {

bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

// The browsers xdg-open and Qt fall back on when no handler is registered:
// the user's $BROWSER and Debian's x-www-browser alternative.
bool hasFallbackBrowser()
{
    return !qEnvironmentVariableIsEmpty("BROWSER")
        || !QStandardPaths::findExecutable(QStringLiteral("x-www-browser")).isEmpty();
}

bool canOpen(const QString &scheme, SchemeHandlers::Handler handler)
{
    switch (handler) {
    case SchemeHandlers::Handler::Registered:
    case SchemeHandlers::Handler::NoAnswer:
        return true;
    case SchemeHandlers::Handler::None:
        return isWebScheme(scheme) && hasFallbackBrowser();
    case SchemeHandlers::Handler::CannotAsk:
        // Qt tries the usual browsers itself; mail needs a handler.
        return isWebScheme(scheme);
    }
    return false;
}

} // namespace

void DesktopUrlOpener::canOpenUrl(const QUrl &url, Answer answer)
{
    if (!url.isValid() || url.isRelative()) {
        answer(false);
        return;
    }
    if (url.isLocalFile()) {
        answer(true);
        return;
    }
    const QString scheme = url.scheme().toLower();
    m_handlers.whenKnown(scheme,
        [scheme, answer = std::move(answer)](SchemeHandlers::Handler handler) { answer(canOpen(scheme, handler)); });
}

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

void DesktopUrlOpener::prefetch()
{
    m_handlers.ask(QStringLiteral("https"));
    m_handlers.ask(QStringLiteral("mailto"));
}

} // namespace corvella
