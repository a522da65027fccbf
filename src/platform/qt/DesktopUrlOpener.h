#pragma once

#include "platform/UrlOpener.h"

namespace corvella {

// Opens addresses with the desktop's handlers (browser, mail program).
class DesktopUrlOpener final : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override;
};

} // namespace corvella
