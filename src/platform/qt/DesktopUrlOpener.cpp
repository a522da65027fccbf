#include "platform/qt/DesktopUrlOpener.h"

#include <QDesktopServices>

namespace corvella {

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace corvella
