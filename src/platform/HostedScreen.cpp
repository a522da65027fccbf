/*
 * Adopts a plain QObject as a screen's view model and relays appearance events to it by method
 * name at run time.
 */
#include "platform/HostedScreen.h"

#include <QMetaObject>

namespace corvella {

HostedScreen::HostedScreen(QString identifier, QUrl viewSource, QObject *hosted, QObject *parent)
    : ScreenController(std::move(identifier), std::move(viewSource), parent)
    , m_hosted(hosted)
{
    if (m_hosted)
        m_hosted->setParent(this);
}

void HostedScreen::forward(const char *method)
{
    if (!m_hosted)
        return;
    // Qt looks methods up by full signature, here "viewDidLoad()"; a hosted object without the
    // method is skipped quietly.
    const QByteArray signature = QByteArray(method) + "()";
    if (m_hosted->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(m_hosted, method, Qt::DirectConnection);
}

} // namespace corvella
