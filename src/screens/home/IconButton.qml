import QtQuick
import Corvella.Ui

// A borderless toolbar button showing one of the screen's icons in its tint
// (the palette's label colour unless the screen says otherwise), with a soft
// round highlight while pressed.
Item {
    id: button

    // The icon's name under icons/.
    property string icon
    // A light tint takes the white drawing, a dark one the black.
    property color tint: Theme.label
    // A soft dark disc behind the icon, so a white icon still reads where a
    // gradient runs light.
    property bool backed: false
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
        width: 36
        height: 36
        radius: 18
        visible: button.backed
        color: Qt.rgba(0, 0, 0, 0.16)
    }

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: button.tint
        opacity: area.pressed ? 0.12 : (area.containsMouse ? 0.06 : 0)
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }

    // The keyboard focus ring, as on the screen's other buttons: white where
    // the icon is white on a gradient.
    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: "transparent"
        border.width: 2
        border.color: button.backed ? "white" : Theme.accent
        visible: button.activeFocus
    }

    // A black and a white drawing: no shader effects, so the software
    // renderer draws them too.
    Image {
        anchors.centerIn: parent
        width: 24
        height: 24
        sourceSize: Qt.size(48, 48)
        source: "icons/" + button.icon + (button.tint.hslLightness > 0.5 ? "-dark" : "") + ".svg"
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
