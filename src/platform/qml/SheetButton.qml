import QtQuick
import QtQuick.Controls

// A full-width action of a sheet: a rounded, tinted row in the plain look,
// filled with the accent colour when it is the sheet's main action.
Button {
    id: control

    property bool prominent: false
    property bool quiet: false

    implicitHeight: Theme.buttonHeight
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    contentItem: Text {
        text: control.text
        font.pixelSize: Theme.bodySize
        font.weight: control.quiet ? Font.Normal : Font.DemiBold
        color: control.prominent ? Theme.accentText : Theme.accent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: Theme.cornerRadius
        color: control.quiet ? "transparent"
             : control.prominent ? Theme.accent : Theme.tertiaryBackground
        opacity: control.down ? 0.7 : 1.0
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.accent
    }
}
