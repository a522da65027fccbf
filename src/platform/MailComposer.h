#pragma once

#include <QString>
#include <QStringList>

#include <functional>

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

    // Whether the system has a program to send mail with. The system may
    // take a moment to say: `answer` is called exactly once, at once or later
    // from the event loop, never blocking the window meanwhile.
    virtual void canSendMail(std::function<void(bool)> answer) = 0;
    // Hands the draft to that program; false when it could not.
    virtual bool compose(const MailDraft &draft) = 0;
};

} // namespace corvella
