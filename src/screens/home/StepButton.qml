import QtQuick
import Corvella.Ui

// One of the rounding buttons: a round "-" or "+" beside the total it rounds.
Item {
    id: button

    property string text
    property string accessibleName
    property color tint: Theme.label
    signal clicked()

    implicitWidth: 40
    implicitHeight: 40
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.clicked()
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        readonly property real strength: area.pressed ? 2 : (area.containsMouse ? 1.5 : 1)
        color: Theme.dark ? Qt.rgba(1, 1, 1, 0.11 * strength) : Qt.rgba(0.46, 0.46, 0.5, 0.12 * strength)
        border.width: button.activeFocus ? 2 : 0
        border.color: Theme.accent
    }

    // Drawn, not typed, so "-" and "+" share one weight and centre.
    Rectangle {
        anchors.centerIn: parent
        width: 14
        height: 2.5
        radius: 1.25
        color: button.tint
    }
    Rectangle {
        anchors.centerIn: parent
        visible: button.text === "+"
        width: 2.5
        height: 14
        radius: 1.25
        color: button.tint
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
