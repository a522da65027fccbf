import QtQuick
import Corvella.Ui

// One of the rounding buttons: a round "-" or "+" beside the total it rounds.
// On a theme it sits on a rounded plate of the accent with images of its own.
Item {
    id: button

    property string text
    property string accessibleName
    // The screen's ThemeLook: the plate, the images and the tint.
    property QtObject look
    readonly property string image: !look ? "" : text === "+" ? look.stepperIncrementImage
                                                              : look.stepperDecrementImage
    property color tint: look ? Theme.resolve(look.stepperTint) : Theme.label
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
        visible: button.image === ""
        radius: width / 2
        readonly property real strength: area.pressed ? 2 : (area.containsMouse ? 1.5 : 1)
        color: Theme.dark ? Qt.rgba(1, 1, 1, 0.11 * strength) : Qt.rgba(0.46, 0.46, 0.5, 0.12 * strength)
        border.width: button.activeFocus ? 2 : 0
        border.color: Theme.accent
    }

    Rectangle {
        anchors.fill: parent
        visible: button.image !== ""
        radius: button.look ? button.look.stepperCornerRadius : 0
        clip: button.look ? button.look.stepperClipped : false
        color: button.look ? Theme.resolve(button.look.stepperBackground) : "transparent"
        border.width: button.activeFocus ? 2 : 0
        border.color: "white"
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: area.pressed ? 0.25 : (area.containsMouse ? 0.12 : 0)
        }
        Image {
            anchors.centerIn: parent
            width: 20
            height: 20
            sourceSize: Qt.size(40, 40)
            source: button.image === "" ? "" : "icons/" + button.image + ".svg"
        }
    }

    // Drawn, not typed, so "-" and "+" share one weight and centre.
    Rectangle {
        anchors.centerIn: parent
        visible: button.image === ""
        width: 14
        height: 2.5
        radius: 1.25
        color: button.tint
    }
    Rectangle {
        anchors.centerIn: parent
        visible: button.image === "" && button.text === "+"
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
