#pragma once

#include "platform/MailComposer.h"

#include <QUrl>

namespace corvella {

class UrlOpener;

// Sends mail through the desktop's mail program as a mailto: address.
class MailtoComposer final : public MailComposer
{
public:
    explicit MailtoComposer(UrlOpener &opener)
        : m_opener(opener)
    { }

    // A mail program takes mailto: addresses.
    void canSendMail(std::function<void(bool)> answer) override;
    bool compose(const MailDraft &draft) override;

    [[nodiscard]] static QUrl mailtoUrl(const MailDraft &draft);

private:
    UrlOpener &m_opener;
};

} // namespace corvella
