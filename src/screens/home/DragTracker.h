#pragma once

#include <QtGlobal>

#include <deque>

namespace corvella {

// Follows one press on the person strip: when it becomes a drag, how far the
// pointer has travelled, and how fast it moved as it let go. Times are
// milliseconds on any steady clock, passed in, so the tracker keeps none.
class DragTracker
{
public:
    // A press becomes a drag once it has moved this far.
    static constexpr double dragThreshold = 6.0;
    // Speed is measured over the last part of a drag only.
    static constexpr qint64 velocityWindowMs = 100;

    void press(double x, qint64 time);
    // Returns true when this move turns the press into a drag.
    bool move(double x, qint64 time);
    // Ends the press. Returns the pointer's speed along x in points per
    // second over the end of the drag: 0 for a press that never became a
    // drag, or for a drag that stopped before it let go.
    double release(qint64 time);
    // Ends the press without a speed (the pointer was taken away).
    void cancel();

    [[nodiscard]] bool isPressed() const { return m_pressed; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    // How far the pointer has moved since the press, along x.
    [[nodiscard]] double travel() const { return m_lastX - m_pressX; }

private:
    struct Sample
    {
        qint64 time;
        double x;
    };

    bool m_pressed = false;
    bool m_dragging = false;
    double m_pressX = 0.0;
    double m_lastX = 0.0;
    std::deque<Sample> m_samples;
};

} // namespace corvella
