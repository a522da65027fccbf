#pragma once

#include <QUrl>

namespace corvella {

// Opens a web or mail address with whatever the system has for it.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // False when nothing on the system could take the address.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace corvella
