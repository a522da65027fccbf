/*
 * Builds the launcher's list of quick actions and relays a chosen one as a delayed signal, while
 * the caller of route has its answer before that signal is emitted.
 */
#include "app/QuickActionRouter.h"

#include "app/AppConstants.h"
#include "platform/MainQueue.h"

#include <QCoreApplication>
#include <QPointer>

namespace corvella {
namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("QuickActions", text);
}

} // namespace

QuickActionRouter::QuickActionRouter(MainQueue &mainQueue, QObject *parent)
    : QObject(parent)
    , m_mainQueue(mainQueue)
{ }

std::vector<QuickActionItem> QuickActionRouter::items()
{
    return {
        { QString::fromLatin1(quickactions::theme), translated(app::themeTitle), {} },
        { QString::fromLatin1(quickactions::bugs), translated(app::bugsTitle), translated(app::bugsSubtitle) },
        { QString::fromLatin1(quickactions::remove), translated(app::removeTitle), translated(app::removeSubtitle) },
    };
}

bool QuickActionRouter::route(const QString &type)
{
    // The queued call holds a QPointer, so a router destroyed during the delay is skipped rather
    // than used.
    m_mainQueue.asyncAfter(MainQueue::Seconds { deliveryDelaySeconds }, [self = QPointer(this), type] {
        if (self)
            Q_EMIT self->quickActionArrived(type);
    });
    // The remove action gives false here, yet its signal is still queued above.
    return type == QLatin1String(quickactions::theme) || type == QLatin1String(quickactions::bugs);
}

} // namespace corvella
