import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Corvella.Ui
import Corvella.Home

// The tip: its percentage and the slider's maximum above the slider. The
// slider reports the user's moves; the screen's own moves (a stored
// value, a new maximum) come back animated or at once.
ColumnLayout {
    id: tip

    required property Calculator screen
    required property HomeColors colors

    spacing: 0

    Connections {
        target: tip.screen
        function onSliderSet(value, animated) {
            sliderAnimation.stop()
            if (animated) {
                sliderAnimation.to = value
                sliderAnimation.start()
            } else {
                tipSlider.value = value
            }
        }
    }

    Component.onCompleted: tipSlider.value = screen.sliderValue

    RowLayout {
        Layout.fillWidth: true
        ThemedText {
            halo: tip.colors.textHalo
            objectName: "tipLabel"
            Layout.fillWidth: true
            text: tip.screen.tipLabel
            color: tip.colors.label
            font.pixelSize: Theme.valueSize
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ThemedText {
            halo: tip.colors.textHalo
            objectName: "tipMaximumLabel"
            //: Beside the tip label; %1 is the slider's maximum with its percent sign, as "30%".
            text: qsTr("max %1").arg(tip.screen.sliderMaximumText)
            color: tip.colors.secondaryLabel
            font.pixelSize: Theme.subheadSize
            Accessible.role: Accessible.StaticText
            //: Read by a screen reader; %1 is the slider's maximum with its percent sign, as "30%".
            Accessible.name: qsTr("Maximum tip %1").arg(tip.screen.sliderMaximumText)
        }
    }

    T.Slider {
        id: tipSlider
        objectName: "tipSlider"
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.preferredHeight: 44
        from: 0
        to: tip.screen.sliderMaximum
        stepSize: 0
        padding: 0
        // The keyboard goes to the control below, and a click gives it there.
        focusPolicy: Qt.NoFocus
        onPressedChanged: if (pressed) tipControl.forceActiveFocus(Qt.MouseFocusReason)
        onMoved: tip.screen.moveTipSlider(value)
        Accessible.ignored: true

        // What the keyboard and a screen reader meet: the slider in whole
        // percents, with the tip label's text as its description. The
        // slider's own value, a fraction the engine truncates, would be read
        // out as "0.1" for anything from 10 to 19 %.
        Item {
            id: tipControl
            objectName: "tipControl"
            anchors.fill: parent
            activeFocusOnTab: true
            Accessible.role: Accessible.Slider
            Accessible.name: qsTr("Tip percentage")
            Accessible.description: tip.screen.tipLabel
            Accessible.focusable: true
            Accessible.focused: activeFocus
            // Read by assistive technology as the slider's value, range and step.
            readonly property int value: Math.floor(tipSlider.value * 100 + 1e-6)
            readonly property int minimumValue: 0
            readonly property int maximumValue: Math.floor(tipSlider.to * 100 + 1e-6)
            readonly property int stepSize: 1
            Keys.onLeftPressed: { tipSlider.value = tip.screen.sliderStep(tipSlider.value, -1); tipSlider.moved() }
            Keys.onRightPressed: { tipSlider.value = tip.screen.sliderStep(tipSlider.value, 1); tipSlider.moved() }
        }

        NumberAnimation {
            id: sliderAnimation
            target: tipSlider
            property: "value"
            duration: 250
            easing.type: Easing.OutCubic
        }

        background: Item {
            x: tipSlider.leftPadding + 14
            width: tipSlider.availableWidth - 28
            height: tipSlider.height
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 6
                radius: 3
                color: tip.colors.whiteOnGradient ? Theme.veil(0.3) : Theme.trackFill
            }
            // Filled from the leading edge: the right one in a right-to-left layout.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                width: tipSlider.position * parent.width
                height: 6
                radius: 3
                color: Theme.resolve(tip.colors.look.sliderTrack)
            }
        }
        handle: Rectangle {
            x: tipSlider.leftPadding + tipSlider.visualPosition * (tipSlider.availableWidth - width)
            y: (tipSlider.height - height) / 2
            width: 28
            height: 28
            radius: 14
            color: Theme.overGradient
            border.width: tipControl.activeFocus ? 2 : 0.5
            border.color: tipControl.activeFocus ? (tip.colors.whiteOnGradient ? Theme.resolve(tip.colors.look.sliderTrack) : Theme.accent) : Theme.shadow(0.12)
            Rectangle {
                z: -1
                anchors.fill: parent
                anchors.topMargin: 2
                anchors.bottomMargin: -2
                radius: 14
                color: Theme.shadow(tipSlider.pressed ? 0.22 : 0.14)
            }
            scale: tipSlider.pressed ? 1.08 : 1
            Behavior on scale { NumberAnimation { duration: 100 } }
        }
    }
}
