#pragma once

#include "platform/ScreenController.h"

#include <QtQml/qqmlregistration.h>

namespace corvella {

// A stand-in for a screen that is not built yet: a title, a line of text and
// a button. The home stand-in's button opens the side panel; the side menu's
// closes it.
class PlaceholderScreen final : public ScreenController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Placeholder screens come from the screen catalogue")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString buttonTitle READ buttonTitle CONSTANT)

public:
    enum class Action { OpenMenu, CloseMenu };

    PlaceholderScreen(
        const QString &identifier, QString title, QString message, Action action, QObject *parent = nullptr);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString buttonTitle() const;

    Q_INVOKABLE void buttonTapped();

    static constexpr auto viewSourceText = "qrc:/Corvella/App/PlaceholderView.qml";

private:
    QString m_title;
    QString m_message;
    Action m_action;
};

} // namespace corvella
