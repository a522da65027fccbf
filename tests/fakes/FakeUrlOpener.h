#pragma once

#include "platform/UrlOpener.h"

#include <QList>

namespace corvella::testing {

// Records the addresses it is asked to open. `handles` answers the can-open
// test; `canOpen` is whether an opening then succeeds.
class FakeUrlOpener final : public UrlOpener
{
public:
    [[nodiscard]] bool canOpenUrl(const QUrl &) const override { return handles; }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return canOpen;
    }

    QList<QUrl> opened;
    bool handles = true;
    bool canOpen = true;
};

} // namespace corvella::testing
