#include "app/AfterFirstFrame.h"
#include "fakes/ManualMainQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella::testing {
namespace {

class AfterFirstFrameTest : public ::testing::Test
{
protected:
    MainQueue::Work record(std::string name)
    {
        return [this, name = std::move(name)] { ran.push_back(name); };
    }

    ManualMainQueue queue;
    AfterFirstFrame later { queue };
    std::vector<std::string> ran;
};

// Nothing runs before the first frame, however long the launch takes; then
// everything runs in the order given, on the main queue rather than inside
// the frame's signal, and work given afterwards goes straight to the queue.
TEST_F(AfterFirstFrameTest, HoldsWorkUntilTheFirstFrameThenRunsItInOrderOnTheMainQueue)
{
    later.run(record("probe"));
    later.run(record("fetch"));
    queue.advance(60.0);
    EXPECT_TRUE(ran.empty());

    later.open();
    EXPECT_TRUE(ran.empty());
    queue.drain();
    EXPECT_EQ(ran, (std::vector<std::string> { "probe", "fetch" }));

    later.run(record("late"));
    EXPECT_EQ(ran.size(), 2U);
    queue.drain();
    EXPECT_EQ(ran.back(), "late");
}

// A second first-frame signal (the window shown again) runs nothing twice.
TEST_F(AfterFirstFrameTest, OpeningTwiceRunsEachPieceOfWorkOnce)
{
    later.run(record("probe"));
    later.open();
    later.open();
    queue.drain();
    EXPECT_EQ(ran, (std::vector<std::string> { "probe" }));
}

} // namespace
} // namespace corvella::testing
