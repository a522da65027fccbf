#pragma once

#include "platform/UrlOpener.h"
#include "platform/qt/SchemeHandlers.h"

namespace corvella {

// Opens addresses with the desktop's handlers (browser, mail program).
class DesktopUrlOpener final : public UrlOpener
{
public:
    // `xdgMime` is the program that names the desktop's handlers (none: empty).
    explicit DesktopUrlOpener(QString xdgMime = SchemeHandlers::findXdgMime())
        : m_handlers(std::move(xdgMime))
    { }

    // A handler registered for the address's scheme (xdg-mime names one). A
    // web address also passes when there is a browser to fall back on
    // ($BROWSER, x-www-browser) or when the desktop cannot be asked at all;
    // a desktop too slow to answer is not taken for a no.
    void canOpenUrl(const QUrl &url, Answer answer) override;
    bool openUrl(const QUrl &url) override;

    // Asks the desktop for its web and mail handlers now, so that a menu
    // action later finds the answers ready.
    void prefetch();

private:
    SchemeHandlers m_handlers;
};

} // namespace corvella
