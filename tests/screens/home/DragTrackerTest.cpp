#include "screens/home/DragTracker.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella::testing {
namespace {

// A pointer at `x` points at `time` milliseconds.
struct Move
{
    qint64 time;
    double x;
};

struct Gesture
{
    std::string name;
    std::vector<Move> moves; // the first is the press
    qint64 releasedAt;
    bool drags;
    double velocity; // points per second at the release, worked out by hand
};

class DragTrackerGesture : public ::testing::TestWithParam<Gesture>
{
};

TEST_P(DragTrackerGesture, BecomesADragAndMeasuresTheSpeedAtTheEnd)
{
    const Gesture &gesture = GetParam();
    DragTracker drag;
    drag.press(gesture.moves.front().x, gesture.moves.front().time);
    int dragStarts = 0;
    for (std::size_t i = 1; i < gesture.moves.size(); ++i)
        dragStarts += drag.move(gesture.moves[i].x, gesture.moves[i].time) ? 1 : 0;

    EXPECT_EQ(drag.isDragging(), gesture.drags);
    EXPECT_EQ(dragStarts, gesture.drags ? 1 : 0) << "a drag starts once";
    EXPECT_DOUBLE_EQ(drag.release(gesture.releasedAt), gesture.velocity);
    EXPECT_FALSE(drag.isPressed());
    EXPECT_FALSE(drag.isDragging());
}

INSTANTIATE_TEST_SUITE_P(Gestures, DragTrackerGesture,
    ::testing::Values(
        // A tap that wobbles less than the threshold is no drag and carries no speed.
        Gesture { "tap", { { 0, 100 }, { 30, 105 }, { 60, 96 } }, 80, false, 0.0 },
        // Six points is a drag; 6 px in 10 ms is 600 pt/s.
        Gesture { "threshold", { { 0, 100 }, { 10, 106 } }, 12, true, 600.0 },
        // 10 px every 10 ms to the right, let go at once: 1000 pt/s.
        Gesture { "steady", { { 0, 0 }, { 10, 10 }, { 20, 20 }, { 30, 30 }, { 40, 40 } }, 41, true, 1000.0 },
        // The same to the left: the speed is negative.
        Gesture { "leftwards", { { 0, 300 }, { 10, 290 }, { 20, 280 }, { 30, 270 } }, 30, true, -1000.0 },
        // A slow start and a fast end: only the last 100 ms count, 40 px in
        // 20 ms (the whole drag's average would be 60 px in 220 ms).
        Gesture { "fastEnd", { { 0, 0 }, { 10, 10 }, { 200, 20 }, { 210, 40 }, { 220, 60 } }, 225, true, 2000.0 },
        // A drag held still for 100 ms before the release is put down, not flung.
        Gesture { "stopped", { { 0, 0 }, { 10, 20 }, { 20, 40 } }, 120, true, 0.0 }),
    RowName {});

TEST(DragTracker, FollowsTheTravelAndForgetsACancelledPress)
{
    DragTracker drag;
    drag.press(50, 0);
    drag.move(20, 10);
    EXPECT_DOUBLE_EQ(drag.travel(), -30.0);

    drag.cancel();
    EXPECT_FALSE(drag.isPressed());
    EXPECT_FALSE(drag.move(200, 20)) << "no press, no drag";
    EXPECT_DOUBLE_EQ(drag.release(21), 0.0);

    // The next press starts from nothing.
    drag.press(0, 100);
    EXPECT_FALSE(drag.move(5, 110));
    EXPECT_TRUE(drag.move(7, 120));
    // 7 px from the press to the drag's start, in 20 ms.
    EXPECT_DOUBLE_EQ(drag.release(121), 350.0);
}

} // namespace
} // namespace corvella::testing
