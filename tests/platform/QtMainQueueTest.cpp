#include "platform/qt/QtMainQueue.h"
#include "fakes/TestApplication.h"

#include <QDeadlineTimer>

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
    auto cancelled = queue.asyncAfter(MainQueue::Seconds { 0.01 }, [&] { log += "cancelled"; });
    queue.async([&] { log += "soon,"; });
    cancelled->cancel();
    EXPECT_EQ(log, "") << "posted work ran inside the posting call";

    QDeadlineTimer deadline(2000);
    while (log != "soon,late" && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(log, "soon,late");
}

} // namespace
} // namespace corvella::testing
