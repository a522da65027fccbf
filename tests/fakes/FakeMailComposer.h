#pragma once

#include "platform/MailComposer.h"

#include <vector>

namespace corvella::testing {

// Records the drafts it is handed. `canSend` answers whether there is a mail
// program, at once unless `holdAnswers` keeps the answers until
// releaseAnswers().
class FakeMailComposer final : public MailComposer
{
public:
    void canSendMail(std::function<void(bool)> answer) override
    {
        if (holdAnswers)
            held.push_back(std::move(answer));
        else
            answer(canSend);
    }
    bool compose(const MailDraft &draft) override
    {
        drafts.push_back(draft);
        return canSend;
    }
    void releaseAnswers()
    {
        auto answers = std::move(held);
        held.clear();
        for (const auto &answer : answers)
            answer(canSend);
    }

    bool canSend = true;
    bool holdAnswers = false;
    std::vector<MailDraft> drafts;
    std::vector<std::function<void(bool)>> held;
};

} // namespace corvella::testing
