#pragma once

#include <QPointF>
#include <QString>
#include <QUrl>

namespace corvella {

struct PlatformServices;

// The menu's actions that leave the app: store pages, the share sheet and
// the documents, through the platform's ports. Holds nothing of its own:
// create one, call one action, drop it.
class MenuActions
{
public:
    explicit MenuActions(const PlatformServices &services)
        : m_services(services)
    { }

    // Opens a store page when the address is a valid https address and the
    // system can open it, then writes "App Store Opened" to the menu's log.
    // Otherwise nothing happens and nothing is shown.
    void openStoreAddress(const QString &address) const;
    // The recommendation and the store page (an address, not text) in the
    // share sheet over `over`; on a pad its popover points at `anchor`
    // (window coordinates).
    void shareApp(QPointF anchor) const;
    // A document in the desktop's browser; one that does not open is logged.
    void showDocument(const QString &address) const;

    // `text` as a web address: only a valid, absolute https address with a
    // host passes; anything else gives an empty address.
    [[nodiscard]] static QUrl webAddress(const QString &text);

private:
    const PlatformServices &m_services;
};

} // namespace corvella
