#pragma once

#include <QUrl>

namespace corvella {

// Opens a web or mail address with whatever the system has for it.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // Whether something on the system takes addresses of this kind (its
    // scheme), asked before opening a page the user did not type.
    [[nodiscard]] virtual bool canOpenUrl(const QUrl &url) const = 0;
    // False when nothing on the system could take the address.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace corvella
