#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace corvella {

// A unit of work scheduled on the main queue that can still be called off.
class WorkItem
{
public:
    void cancel() { m_cancelled = true; }
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};

// The main thread's queue: work posted here runs after the current event, in
// order, on the main thread. The desktop runs it on the Qt event loop; tests
// use ManualMainQueue, whose clock only moves when the test says so.
class MainQueue
{
public:
    using Seconds = std::chrono::duration<double>;
    using Work = std::function<void()>;

    virtual ~MainQueue() = default;

    // Runs `work` after the current event.
    virtual void async(Work work) = 0;

    // Runs `work` `delay` from now unless the returned item is cancelled first.
    virtual std::shared_ptr<WorkItem> asyncAfter(Seconds delay, Work work) = 0;
};

} // namespace corvella
