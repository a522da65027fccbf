#pragma once

#include "platform/UrlOpener.h"

#include <QList>

#include <vector>

namespace corvella::testing {

// Records the addresses it is asked to open. `handles` answers the can-open
// question, at once unless `holdAnswers` keeps the answers until
// releaseAnswers(); `canOpen` is whether an opening then succeeds.
class FakeUrlOpener final : public UrlOpener
{
public:
    void canOpenUrl(const QUrl &, Answer answer) override
    {
        if (holdAnswers)
            held.push_back(std::move(answer));
        else
            answer(handles);
    }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return canOpen;
    }
    void releaseAnswers()
    {
        auto answers = std::move(held);
        held.clear();
        for (const Answer &answer : answers)
            answer(handles);
    }

    QList<QUrl> opened;
    bool handles = true;
    bool canOpen = true;
    bool holdAnswers = false;
    std::vector<Answer> held;
};

} // namespace corvella::testing
