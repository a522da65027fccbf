import QtQuick
import Corvella.Ui

// A borderless toolbar button showing one of the screen's icons in the
// palette's label colour, with a soft round highlight while pressed.
Item {
    id: button

    // The icon's name under icons/; drawn in the palette's label colour.
    property string icon
    property string accessibleName
    signal clicked()

    implicitWidth: 44
    implicitHeight: 44
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.clicked()
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: Theme.label
        opacity: area.pressed ? 0.12 : (area.containsMouse ? 0.06 : 0)
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }

    // The keyboard focus ring, as on the screen's other buttons.
    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        visible: button.activeFocus
    }

    // One drawing per palette: no shader effects, so the software renderer
    // draws them too.
    Image {
        anchors.centerIn: parent
        width: 24
        height: 24
        sourceSize: Qt.size(48, 48)
        source: "icons/" + button.icon + (Theme.dark ? "-dark" : "") + ".svg"
        smooth: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
