#pragma once

#include "platform/MainQueue.h"

#include <QObject>

namespace corvella {

// The main queue on the Qt event loop: posted work runs as events of the
// main thread's loop, delayed work on single-shot timers.
class QtMainQueue final : public MainQueue
{
public:
    void async(Work work) override;
    std::shared_ptr<WorkItem> asyncAfter(Seconds delay, Work work) override;

private:
    // Owns the pending timers: they end with the queue.
    QObject m_context;
};

} // namespace corvella
