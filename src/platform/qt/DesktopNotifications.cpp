/*
 * Finds out on a worker thread whether the session bus offers a notification service, and answers
 * permission questions with the result. Questions that come too early gather in m_waiting; the
 * worker queues its result to this object's thread, where probed() stores it and answers them in
 * the order they came.
 */
#include "platform/qt/DesktopNotifications.h"

#include "platform/MainQueue.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>

Q_LOGGING_CATEGORY(lcNotifications, "corvella.notifications")

namespace corvella {
namespace {

constexpr auto service = "org.freedesktop.Notifications";
constexpr auto probeConnection = "corvella-notifications-probe";

} // namespace

DesktopNotifications::DesktopNotifications(MainQueue &mainQueue, QObject *parent)
    : QObject(parent)
    , m_mainQueue(mainQueue)
{ }

DesktopNotifications::~DesktopNotifications()
{
    // A QThread must not be deleted while it runs, so destruction waits for the probe to end.
    if (m_probeThread) {
        m_probeThread->wait();
        delete m_probeThread;
    }
}

void DesktopNotifications::probe()
{
    // This tests whether there is an answer, not whether it is yes: a probe that found no service
    // is not repeated.
    if (m_probing || m_available)
        return;
    m_probing = true;
    QPointer<DesktopNotifications> self = this;
    m_probeThread = QThread::create([self] {
        bool available = false;
        {
            // The inner scope lets go of the connection object before its name is disconnected
            // below.
            QDBusConnection bus
                = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QString::fromLatin1(probeConnection));
            if (bus.isConnected()) {
                const auto names = bus.interface()->registeredServiceNames();
                const auto activatable = bus.interface()->activatableServiceNames();
                const QString name = QString::fromLatin1(service);
                // A service that is not running still counts if the bus can start it on demand.
                available = (names.isValid() && names.value().contains(name))
                    || (activatable.isValid() && activatable.value().contains(name));
            }
        }
        QDBusConnection::disconnectFromBus(QString::fromLatin1(probeConnection));
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, available] {
                    if (self)
                        self->probed(available);
                },
                Qt::QueuedConnection);
    });
    m_probeThread->start();
}

void DesktopNotifications::probed(bool available)
{
    m_probing = false;
    // Set before the answers run, so a callback that asks again is answered from m_available
    // instead of joining the list.
    m_available = available;
    qCInfo(lcNotifications) << "desktop notification service" << (available ? "found" : "not found");
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (auto &answer : waiting)
        answer(available);
}

void DesktopNotifications::requestAuthorization(AuthorizationAnswer answer)
{
    if (m_available) {
        const bool granted = *m_available;
        m_mainQueue.async([answer = std::move(answer), granted] { answer(granted); });
        return;
    }
    // While a probe is running, probe() returns at once, so several early questions share one
    // result.
    m_waiting.push_back(std::move(answer));
    probe();
}

} // namespace corvella
