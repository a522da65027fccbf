import QtQuick
import Corvella.Ui

// A borderless toolbar button showing one of the screen's icons (icon.source)
// in its tint (icon.color, the palette's label colour unless the screen says
// otherwise), with a soft round highlight while hovered or pressed. `text`
// is what a screen reader calls it.
PlainButton {
    id: button

    // A soft dark disc behind the icon, so a white icon still reads where a
    // gradient runs light.
    property bool backed: false

    implicitWidth: 44
    implicitHeight: 44
    icon.color: Theme.label

    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        visible: button.backed
        color: Theme.shadow(0.16)
    }

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: button.icon.color
        opacity: button.pressed ? 0.12 : (button.hovered ? 0.06 : 0)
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
        border.color: button.backed ? Theme.overGradient : Theme.accent
        visible: button.activeFocus
    }

    TintedIcon {
        anchors.centerIn: parent
        width: 24
        height: 24
        source: button.icon.source
        color: button.icon.color
    }
}
