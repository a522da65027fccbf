/*
 * Moves a hand-driven queue through virtual time and reads back what ran, so order and due times
 * are checked without real waiting.
 */
#include "fakes/ManualMainQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace corvella::testing {
namespace {

TEST(ManualMainQueueTest, RunsDueWorkInTimeThenPostingOrder)
{
    ManualMainQueue queue;
    std::string log;
    queue.asyncAfter(MainQueue::Seconds { 0.5 }, [&] { log += "b"; });
    queue.asyncAfter(MainQueue::Seconds { 0.3 }, [&] { log += "a"; });
    queue.asyncAfter(MainQueue::Seconds { 0.5 }, [&] { log += "c"; });
    queue.async([&] { log += "0"; });

    queue.advance(0.29);
    EXPECT_EQ(log, "0");
    // The steps add up to 0.3, so work due exactly at the new time has to run.
    queue.advance(0.01);
    EXPECT_EQ(log, "0a");
    queue.advance(1.0);
    EXPECT_EQ(log, "0abc");
}

TEST(ManualMainQueueTest, CancelledWorkNeverRunsAndNestedWorkRunsWhenDue)
{
    ManualMainQueue queue;
    int runs = 0;
    auto guard = queue.asyncAfter(MainQueue::Seconds { 5.0 }, [&] { runs += 100; });
    // Runs at 1.0, cancels the work that would add 100, and posts a step for one second later.
    queue.asyncAfter(MainQueue::Seconds { 1.0 }, [&] {
        guard->cancel();
        queue.asyncAfter(MainQueue::Seconds { 1.0 }, [&] { ++runs; });
    });
    queue.advance(1.5);
    EXPECT_EQ(runs, 0);
    queue.advance(10.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.pendingCount(), 0U);
}

} // namespace
} // namespace corvella::testing
