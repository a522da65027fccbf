import QtQuick
import QtQuick.Templates as T

// A button that draws only what its user puts in it: an icon, a round step,
// a row of the picker. What every button of the screens shares is here: the
// accessible role and name (`text`, which the drawing may or may not show),
// the press action, Space, Return and Enter, the pointing hand and the
// hover. A click leaves the keyboard where it was (the amount field keeps
// its caret while a rounding button is clicked); Tab reaches the button.
T.AbstractButton {
    id: control

    // Named before a screen reader first asks: the control's own naming
    // waits for the accessibility to come on.
    Accessible.role: Accessible.Button
    Accessible.name: control.text

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    padding: 0

    // Space is the control's own key; Return and Enter press it too.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
