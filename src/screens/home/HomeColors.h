#pragma once

#include "platform/ThemeLook.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvella {

// The calculator's colours in the current look, shared by its pieces. The
// page derives them from its look and the desktop's palette; the pieces
// read them. Held in C++ so the pieces' bindings that read them are
// compiled ahead of time: a property declared in QML could be shadowed by a
// subtype, and the compiler leaves every binding that reads one to the
// interpreter.
class HomeColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvella::ThemeLook *look MEMBER m_look NOTIFY lookChanged REQUIRED FINAL)
    // White text and controls on a theme's gradient.
    Q_PROPERTY(bool whiteOnGradient MEMBER m_whiteOnGradient NOTIFY whiteOnGradientChanged FINAL)
    Q_PROPERTY(QColor background MEMBER m_background NOTIFY backgroundChanged FINAL)
    Q_PROPERTY(QColor label MEMBER m_label NOTIFY labelChanged FINAL)
    Q_PROPERTY(QColor secondaryLabel MEMBER m_secondaryLabel NOTIFY secondaryLabelChanged FINAL)
    Q_PROPERTY(QColor separator MEMBER m_separator NOTIFY separatorChanged FINAL)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY accentChanged FINAL)
    Q_PROPERTY(QColor buttonTint MEMBER m_buttonTint NOTIFY buttonTintChanged FINAL)
    // Every text of the screen is a ThemedText with this halo.
    Q_PROPERTY(QColor textHalo MEMBER m_textHalo NOTIFY textHaloChanged FINAL)

public:
    using QObject::QObject;

Q_SIGNALS:
    void lookChanged();
    void whiteOnGradientChanged();
    void backgroundChanged();
    void labelChanged();
    void secondaryLabelChanged();
    void separatorChanged();
    void accentChanged();
    void buttonTintChanged();
    void textHaloChanged();

private:
    ThemeLook *m_look = nullptr;
    bool m_whiteOnGradient = false;
    QColor m_background;
    QColor m_label;
    QColor m_secondaryLabel;
    QColor m_separator;
    QColor m_accent;
    QColor m_buttonTint;
    QColor m_textHalo;
};

} // namespace corvella
