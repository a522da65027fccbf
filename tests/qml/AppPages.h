#pragma once

#include "app/App.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace corvella::testing {

// The running app's navigation as its window shows it: the stack of pages
// ("onboardingPage", "calculatorPage", "themePage") and the side menu's drawer.
class AppPages
{
public:
    explicit AppPages(App &app)
        : m_app(app)
    { }

    [[nodiscard]] QQuickItem *stack() const
    {
        QQuickWindow *window = m_app.quickWindow();
        return window ? window->findChild<QQuickItem *>(QStringLiteral("pages")) : nullptr;
    }
    [[nodiscard]] QQuickItem *top() const
    {
        QQuickItem *pages = stack();
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    // The name of the page on top; empty while there is none.
    [[nodiscard]] QString topName() const
    {
        QQuickItem *page = top();
        return page ? page->objectName() : QString();
    }
    [[nodiscard]] int depth() const
    {
        QQuickItem *pages = stack();
        return pages ? pages->property("depth").toInt() : 0;
    }
    // No page is coming or going.
    [[nodiscard]] bool still() const
    {
        QQuickItem *pages = stack();
        return pages && !pages->property("busy").toBool();
    }
    // `name` is on top and has finished arriving.
    [[nodiscard]] bool showing(const char *name) const { return still() && topName() == QLatin1String(name); }
    // The model of the page on top, when it is a `Model`.
    template <typename Model> [[nodiscard]] Model *topModel() const
    {
        QQuickItem *page = top();
        return page ? qobject_cast<Model *>(page->property("screen").value<QObject *>()) : nullptr;
    }

    // The menu's drawer, once it is made.
    [[nodiscard]] QObject *drawer() const
    {
        QQuickWindow *window = m_app.quickWindow();
        return window ? window->findChild<QObject *>(QStringLiteral("leftPanel")) : nullptr;
    }
    [[nodiscard]] bool menuOpened() const
    {
        QObject *panel = drawer();
        return panel && panel->property("opened").toBool();
    }
    [[nodiscard]] bool menuClosed() const
    {
        QObject *panel = drawer();
        return !panel || !panel->property("visible").toBool();
    }

private:
    App &m_app;
};

} // namespace corvella::testing
