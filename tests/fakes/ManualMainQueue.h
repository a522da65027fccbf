#pragma once

#include "platform/MainQueue.h"

#include <algorithm>
#include <vector>

namespace corvella::testing {

// A main queue whose clock moves only when the test says so. Work runs in the
// order of its due time, then in the order it was posted.
class ManualMainQueue final : public MainQueue
{
public:
    void async(Work work) override { schedule(Seconds { 0 }, std::move(work)); }

    std::shared_ptr<WorkItem> asyncAfter(Seconds delay, Work work) override { return schedule(delay, std::move(work)); }

    // Runs everything due now, including work that due work posts for now.
    void drain() { advance(Seconds { 0 }); }

    // Moves the clock forward by `by`, running what falls due on the way.
    void advance(Seconds by)
    {
        const Seconds until = m_now + by;
        for (;;) {
            auto next = std::min_element(m_pending.begin(), m_pending.end(),
                [](const Entry &a, const Entry &b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
            if (next == m_pending.end() || next->due > until)
                break;
            Entry entry = std::move(*next);
            m_pending.erase(next);
            m_now = std::max(m_now, entry.due);
            if (!entry.item->isCancelled())
                entry.work();
        }
        m_now = until;
    }

    void advance(double seconds) { advance(Seconds { seconds }); }

    [[nodiscard]] Seconds now() const { return m_now; }
    [[nodiscard]] std::size_t pendingCount() const
    {
        return static_cast<std::size_t>(
            std::count_if(m_pending.begin(), m_pending.end(), [](const Entry &e) { return !e.item->isCancelled(); }));
    }

private:
    struct Entry
    {
        Seconds due;
        unsigned long long order;
        Work work;
        std::shared_ptr<WorkItem> item;
    };

    std::shared_ptr<WorkItem> schedule(Seconds delay, Work work)
    {
        auto item = std::make_shared<WorkItem>();
        m_pending.push_back({ m_now + delay, m_nextOrder++, std::move(work), item });
        return item;
    }

    Seconds m_now { 0 };
    unsigned long long m_nextOrder = 0;
    std::vector<Entry> m_pending;
};

} // namespace corvella::testing
