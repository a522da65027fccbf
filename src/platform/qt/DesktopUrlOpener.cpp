#include "platform/qt/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace corvella {
namespace {

constexpr int queryTimeoutMs = 2000;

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

} // namespace

std::optional<bool> DesktopUrlOpener::hasSchemeHandler(const QString &scheme)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return std::nullopt;
    QProcess query;
    query.start(
        xdgMime, { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme });
    if (!query.waitForFinished(queryTimeoutMs))
        return false;
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

bool DesktopUrlOpener::canOpenUrl(const QUrl &url) const
{
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (url.isLocalFile())
        return true;
    const std::optional<bool> handled = hasSchemeHandler(scheme);
    if (handled.value_or(false))
        return true;
    return isWebScheme(scheme) && (!handled || hasFallbackBrowser());
}

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace corvella
