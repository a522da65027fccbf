#pragma once

#include "platform/MainQueue.h"

#include <vector>

namespace corvella {

// Work the launch puts off until the window has drawn its first frame, so
// that it does not hold the first picture up: kept until open(), then run on
// the main queue in the order given. Once open, work goes to the main queue
// at once.
class AfterFirstFrame
{
public:
    explicit AfterFirstFrame(MainQueue &mainQueue)
        : m_mainQueue(mainQueue)
    { }

    void run(MainQueue::Work work);
    // The first frame has been drawn.
    void open();

private:
    MainQueue &m_mainQueue;
    std::vector<MainQueue::Work> m_waiting;
    bool m_open = false;
};

} // namespace corvella
