#pragma once

#include "platform/Alert.h"
#include "platform/CardLook.h"
#include "platform/ThemeLook.h"
#include "platform/Window.h"
#include "platform/qt/DialogReviewPrompt.h"
#include "platform/qt/QmlPresenter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The platform's types under the names the views give them, so a view
// declares what it binds to (`required property ThemeLook look`) and the
// tools check and compile what it reads. None is made in QML.
namespace corvella::qmltypes {

struct ThemeLookType
{
    Q_GADGET
    QML_FOREIGN(corvella::ThemeLook)
    QML_NAMED_ELEMENT(ThemeLook)
    QML_UNCREATABLE("A screen owns its look")
};

struct ThemePaintType
{
    Q_GADGET
    QML_FOREIGN(corvella::ThemePaint)
    QML_VALUE_TYPE(themePaint)
};

struct ThemeGradientType
{
    Q_GADGET
    QML_FOREIGN(corvella::ThemeGradient)
    QML_VALUE_TYPE(themeGradient)
};

struct CardLookType
{
    Q_GADGET
    QML_FOREIGN(corvella::CardLook)
    QML_VALUE_TYPE(cardLook)
};

struct WindowType
{
    Q_GADGET
    QML_FOREIGN(corvella::Window)
    QML_NAMED_ELEMENT(WindowModel)
    QML_UNCREATABLE("The app makes its window model")
};

struct PresenterType
{
    Q_GADGET
    QML_FOREIGN(corvella::QmlPresenter)
    QML_NAMED_ELEMENT(Presenter)
    QML_UNCREATABLE("The app makes its presenter")
};

struct ReviewPromptType
{
    Q_GADGET
    QML_FOREIGN(corvella::DialogReviewPrompt)
    QML_NAMED_ELEMENT(ReviewPrompt)
    QML_UNCREATABLE("The app makes its rating invitation")
};

} // namespace corvella::qmltypes

namespace corvella::alertstyle {
Q_NAMESPACE
QML_NAMED_ELEMENT(AlertStyle)

// How an alert's button looks and answers Escape (AlertStyle.Cancel): the
// same values as AlertAction::Style.
enum Style {
    Default = static_cast<int>(AlertAction::Style::Default),
    Cancel = static_cast<int>(AlertAction::Style::Cancel),
    Destructive = static_cast<int>(AlertAction::Style::Destructive),
};
Q_ENUM_NS(Style)

} // namespace corvella::alertstyle
