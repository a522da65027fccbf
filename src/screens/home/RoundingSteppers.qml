import QtQuick
import QtQuick.Layouts
import Corvella.Ui
import Corvella.Home

// What a result card rounds, and its "-" and "+": down or up to whole
// currency units. `name` names the buttons (name + "Down", name + "Up").
RowLayout {
    id: steppers

    required property Calculator screen
    required property HomeColors colors
    property string caption
    // The buttons' names for assistive technology, whole sentences in
    // every language ("Round total down").
    property string downName
    property string upName
    property string name
    signal round(int direction)

    spacing: 10

    // A long caption (a narrow window, a long language) takes a second
    // line rather than run under the buttons.
    ThemedText {
        halo: steppers.colors.textHalo
        Layout.fillWidth: true
        text: steppers.caption
        color: steppers.colors.secondaryLabel
        font.pixelSize: Theme.subheadSize
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }
    StepButton {
        objectName: steppers.name + "Down"
        look: steppers.colors.look
        text: steppers.downName
        // Nothing to round until an amount is typed.
        opacity: steppers.screen.amount.empty ? 0.45 : 1
        onClicked: steppers.round(-1)
    }
    StepButton {
        objectName: steppers.name + "Up"
        increments: true
        look: steppers.colors.look
        text: steppers.upName
        opacity: steppers.screen.amount.empty ? 0.45 : 1
        onClicked: steppers.round(1)
    }
}
