#pragma once

#include <QColor>
#include <QPalette>

namespace corvella::testing {

// A desktop's dark palette, for views that follow the palette: set it with
// QGuiApplication::setPalette and put QPalette() back afterwards.
inline QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x12, 0x12, 0x12));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x2A, 0x2A, 0x2A));
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}

} // namespace corvella::testing
