/*
 * A one-way gate: before open() work piles up in a vector, afterwards it goes straight to the main
 * queue.
 */
#include "app/AfterFirstFrame.h"

namespace corvella {

void AfterFirstFrame::run(MainQueue::Work work)
{
    if (m_open)
        m_mainQueue.async(std::move(work));
    else
        m_waiting.push_back(std::move(work));
}

void AfterFirstFrame::open()
{
    if (m_open)
        return;
    m_open = true;
    for (MainQueue::Work &work : m_waiting)
        m_mainQueue.async(std::move(work));
    m_waiting.clear();
}

} // namespace corvella
