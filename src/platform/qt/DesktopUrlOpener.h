#pragma once

#include "platform/UrlOpener.h"

#include <QString>

#include <optional>

namespace corvella {

// Opens addresses with the desktop's handlers (browser, mail program).
class DesktopUrlOpener final : public UrlOpener
{
public:
    // A handler registered for the address's scheme (xdg-mime knows one). A
    // web address also passes when there is a browser to fall back on
    // ($BROWSER, x-www-browser) or when the desktop cannot be asked at all.
    [[nodiscard]] bool canOpenUrl(const QUrl &url) const override;
    bool openUrl(const QUrl &url) override;

    // The desktop's default handler for a scheme ("mailto", "https"): true or
    // false as xdg-mime answers, none when xdg-mime is not there to ask.
    [[nodiscard]] static std::optional<bool> hasSchemeHandler(const QString &scheme);
};

} // namespace corvella
