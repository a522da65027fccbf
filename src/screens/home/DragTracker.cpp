/*
 * Turns a press, its moves and its release into a drag decision and a release speed. Moves are
 * sampled only once the press has become a drag, and old samples are dropped so the speed reflects
 * the end of the gesture.
 */
#include "screens/home/DragTracker.h"

#include <algorithm>
#include <cmath>

namespace corvella {

void DragTracker::press(double x, qint64 time)
{
    m_pressed = true;
    m_dragging = false;
    m_pressX = x;
    m_lastX = x;
    m_samples.clear();
    m_samples.push_back({ time, x });
}

bool DragTracker::move(double x, qint64 time)
{
    if (!m_pressed)
        return false;
    m_lastX = x;
    // Measured from the press, not the last move: pressed at 10, a move to 15 is no drag, 16 is.
    const bool startsNow = !m_dragging && std::abs(x - m_pressX) >= dragThreshold;
    m_dragging = m_dragging || startsNow;
    if (m_dragging) {
        m_samples.push_back({ time, x });
        // Two samples stay however old they are, since a speed needs a pair.
        while (m_samples.size() > 2 && time - m_samples.front().time > velocityWindowMs)
            m_samples.pop_front();
    }
    return startsNow;
}

double DragTracker::release(qint64 time)
{
    double velocity = 0.0;
    // A pointer held still for 100 ms or more before letting go gives 0.
    if (m_dragging && m_samples.size() >= 2 && time - m_samples.back().time < velocityWindowMs) {
        const Sample &first = m_samples.front();
        const Sample &last = m_samples.back();
        // At least 1 ms, so samples with equal times cannot divide by zero. 30 points in 50 ms
        // give 600 points per second.
        const double seconds = static_cast<double>(std::max<qint64>(1, last.time - first.time)) / 1000.0;
        velocity = (last.x - first.x) / seconds;
    }
    cancel();
    return velocity;
}

// The positions stay, so travel() still answers for the ended press.
void DragTracker::cancel()
{
    m_pressed = false;
    m_dragging = false;
    m_samples.clear();
}

} // namespace corvella
