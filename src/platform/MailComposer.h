#pragma once

#include <QString>
#include <QStringList>

namespace corvella {

// A mail ready to be sent from the user's own mail program.
struct MailDraft
{
    QStringList recipients;
    QString subject;
    QString body;
    bool isHtml = false;
};

class MailComposer
{
public:
    virtual ~MailComposer() = default;

    // True when the system has a program to send mail with.
    [[nodiscard]] virtual bool canSendMail() const = 0;
    // Hands the draft to that program; false when it could not.
    virtual bool compose(const MailDraft &draft) = 0;
};

} // namespace corvella
