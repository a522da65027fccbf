#include "platform/qt/QtMainQueue.h"

#include <QTimer>

#include <chrono>
#include <cmath>

namespace corvella {

void QtMainQueue::async(Work work)
{
    QMetaObject::invokeMethod(&m_context, std::move(work), Qt::QueuedConnection);
}

std::shared_ptr<WorkItem> QtMainQueue::asyncAfter(Seconds delay, Work work)
{
    auto item = std::make_shared<WorkItem>();
    const auto ms = std::chrono::milliseconds(std::llround(std::max(0.0, delay.count()) * 1000.0));
    // Precise at every length: from 2 s on Qt would pick a coarse timer that
    // may fire 5 % early, and the 5 s launch guard would then cut off an
    // answer that is still in time.
    QTimer::singleShot(ms, Qt::PreciseTimer, &m_context, [item, work = std::move(work)] {
        if (!item->isCancelled())
            work();
    });
    return item;
}

} // namespace corvella
