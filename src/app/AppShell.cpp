#include "app/AppShell.h"

#include "app/AppConstants.h"
#include "corvella/BuildConfig.h"
#include "platform/Window.h"

#include <QQmlEngine>

namespace corvella {
namespace {

constexpr auto engineProperty = "corvellaAppShell";

} // namespace

AppShell::AppShell(
    Window &window, QmlPresenter &presenter, DialogReviewPrompt &reviewPrompt, bool padSize, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_presenter(presenter)
    , m_reviewPrompt(reviewPrompt)
    , m_padSize(padSize)
{ }

void AppShell::attach(QQmlEngine &engine, AppShell &shell)
{
    QQmlEngine::setObjectOwnership(&shell, QQmlEngine::CppOwnership);
    engine.setProperty(engineProperty, QVariant::fromValue(&shell));
}

AppShell *AppShell::create(QQmlEngine *engine, QJSEngine * /*scriptEngine*/)
{
    return engine ? engine->property(engineProperty).value<AppShell *>() : nullptr;
}

QSize AppShell::windowSize() const
{
    return m_padSize ? QSize(app::padWidth, app::padHeight) : QSize(app::phoneWidth, app::phoneHeight);
}

QString AppShell::title() const // NOLINT(readability-convert-member-functions-to-static): a property's reader
{
    return QString::fromUtf8(build::appName.data(), static_cast<qsizetype>(build::appName.size()));
}

} // namespace corvella
