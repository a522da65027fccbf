#pragma once

#include "platform/UrlOpener.h"

#include <QList>

namespace corvella::testing {

// Records the addresses it is asked to open.
class FakeUrlOpener final : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return canOpen;
    }

    QList<QUrl> opened;
    bool canOpen = true;
};

} // namespace corvella::testing
