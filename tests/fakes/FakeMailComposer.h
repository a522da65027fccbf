#pragma once

#include "platform/MailComposer.h"

#include <vector>

namespace corvella::testing {

class FakeMailComposer final : public MailComposer
{
public:
    [[nodiscard]] bool canSendMail() const override { return canSend; }
    bool compose(const MailDraft &draft) override
    {
        drafts.push_back(draft);
        return canSend;
    }

    bool canSend = true;
    std::vector<MailDraft> drafts;
};

} // namespace corvella::testing
