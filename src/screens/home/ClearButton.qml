import QtQuick
import Corvella.Ui
import Corvella.Home

// Clear: empties the amount and puts the tip and the persons back to their
// start. On a gradient it sits on the rounding buttons' plate, so white
// reads on it.
PlainButton {
    id: button

    required property Calculator screen
    required property HomeColors colors

    text: qsTr("Clear")
    onClicked: screen.clearAll()

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: button.colors.whiteOnGradient ? Qt.darker(Theme.resolve(button.colors.look.stepperBackground), button.pressed ? 1.2 : 1)
             : Theme.controlFill(button.pressed ? 2 : 1)
        border.width: button.activeFocus ? 2 : 0
        border.color: button.colors.accent
    }

    Row {
        anchors.centerIn: parent
        spacing: 8
        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "icons/clear.svg"
            color: button.colors.buttonTint
        }
        ThemedText {
            halo: button.colors.textHalo
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.colors.buttonTint
            font.pixelSize: Theme.headlineSize
            font.weight: Font.DemiBold
        }
    }
}
