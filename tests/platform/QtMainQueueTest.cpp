/*
 * Runs the Qt queue in real time, spinning the event loop until the posted work is done.
 */
#include "platform/qt/QtMainQueue.h"
#include "common/QtTestSupport.h"
#include "fakes/TestApplication.h"

#include <gtest/gtest.h>

#include <string>

namespace corvella::testing {
namespace {

TEST(QtMainQueueTest, RunsPostedWorkAfterTheCurrentEventAndSkipsCancelledWork)
{
    ensureApplication();
    QtMainQueue queue;
    std::string log;
    queue.asyncAfter(MainQueue::Seconds { 0.02 }, [&] { log += "late"; });
    // Due before the late work, so a failed cancel would show in the log by the time the wait
    // ends.
    auto cancelled = queue.asyncAfter(MainQueue::Seconds { 0.01 }, [&] { log += "cancelled"; });
    queue.async([&] { log += "soon,"; });
    cancelled->cancel();
    EXPECT_EQ(log, "") << "posted work ran inside the posting call";

    spinUntil([&] { return log == "soon,late"; }, 2000);
    EXPECT_EQ(log, "soon,late");
}

} // namespace
} // namespace corvella::testing
