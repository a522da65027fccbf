import QtQuick
import Corvella.Ui

// One of the rounding buttons: a round "-" or "+" beside the total it rounds.
// On a theme it sits on a rounded plate of the accent with images of its own.
// `text` is what a screen reader calls it.
PlainButton {
    id: button

    // The "+" button; the "-" one otherwise.
    property bool increments: false
    // The screen's look: the plate, the images and the tint.
    required property ThemeLook look
    readonly property string image: increments ? look.stepperIncrementImage : look.stepperDecrementImage
    readonly property color tint: Theme.resolve(look.stepperTint)

    implicitWidth: 40
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        visible: button.image === ""
        radius: width / 2
        readonly property real strength: button.pressed ? 2 : (button.hovered ? 1.5 : 1)
        color: Theme.controlFill(strength)
        border.width: button.activeFocus ? 2 : 0
        border.color: Theme.accent
    }

    Rectangle {
        anchors.fill: parent
        visible: button.image !== ""
        radius: button.look.stepperCornerRadius
        clip: button.look.stepperClipped
        color: Theme.resolve(button.look.stepperBackground)
        border.width: button.activeFocus ? 2 : 0
        border.color: Theme.overGradient
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.overGradient
            opacity: button.pressed ? 0.25 : (button.hovered ? 0.12 : 0)
        }
        TintedIcon {
            anchors.centerIn: parent
            width: 20
            height: 20
            source: button.image === "" ? "" : Qt.resolvedUrl("icons/" + button.image + ".svg")
            color: button.tint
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
        visible: button.image === "" && button.increments
        width: 2.5
        height: 14
        radius: 1.25
        color: button.tint
    }
}
