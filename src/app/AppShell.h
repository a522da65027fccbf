#pragma once

#include "platform/Window.h"
#include "platform/qt/DialogReviewPrompt.h"
#include "platform/qt/QmlPresenter.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace corvella {

// What the window's QML sees of the running app: the window model, the
// presenter's alerts, sheets and modal screens, the rating dialog and the
// window's first size. Created by the app before the QML is loaded and handed to
// the engine; QML reaches it as the singleton AppShell.
class AppShell final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(corvella::Window *window READ window CONSTANT)
    Q_PROPERTY(corvella::QmlPresenter *presenter READ presenter CONSTANT)
    Q_PROPERTY(corvella::DialogReviewPrompt *reviewPrompt READ reviewPrompt CONSTANT)
    // The window's size at launch: a phone's or a pad's (`--idiom`). From
    // then on the layout follows the window's width (WindowModel.wide).
    Q_PROPERTY(QSize windowSize READ windowSize CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    AppShell(Window &window, QmlPresenter &presenter, DialogReviewPrompt &reviewPrompt, bool padSize,
        QObject *parent = nullptr);

    // Hands `shell` to `engine`; the QML singleton is this object (C++ keeps ownership).
    static void attach(QQmlEngine &engine, AppShell &shell);
    static AppShell *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    [[nodiscard]] Window *window() const { return &m_window; }
    [[nodiscard]] QmlPresenter *presenter() const { return &m_presenter; }
    [[nodiscard]] DialogReviewPrompt *reviewPrompt() const { return &m_reviewPrompt; }
    [[nodiscard]] QSize windowSize() const;
    [[nodiscard]] QString title() const;

private:
    Window &m_window;
    QmlPresenter &m_presenter;
    DialogReviewPrompt &m_reviewPrompt;
    bool m_padSize;
};

} // namespace corvella
