import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvella.Ui
import Corvella.Home

// The tip: its percentage and the slider's maximum above the slider. The
// slider reports the user's moves; the controller's own moves (a stored
// value, a new maximum) come back animated or at once.
ColumnLayout {
    id: tip

    required property HomeVC controller
    required property HomeColors colors

    spacing: 0

    Connections {
        target: tip.controller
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

    Component.onCompleted: tipSlider.value = controller.sliderValue

    RowLayout {
        Layout.fillWidth: true
        ThemedText {
            halo: tip.colors.textHalo
            objectName: "lblTip"
            Layout.fillWidth: true
            text: tip.controller.lblTip
            color: tip.colors.label
            font.pixelSize: Theme.valueSize
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ThemedText {
            halo: tip.colors.textHalo
            objectName: "lblTipMaximum"
            //: Beside the tip label; %1 is the slider's maximum with its percent sign, as "30%".
            text: qsTr("max %1").arg(tip.controller.sliderMaximumText)
            color: tip.colors.secondaryLabel
            font.pixelSize: Theme.subheadSize
            Accessible.role: Accessible.StaticText
            //: Read by a screen reader; %1 is the slider's maximum with its percent sign, as "30%".
            Accessible.name: qsTr("Maximum tip %1").arg(tip.controller.sliderMaximumText)
        }
    }

    Slider {
        id: tipSlider
        objectName: "tipSlider"
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.preferredHeight: 44
        from: 0
        to: tip.controller.sliderMaximum
        stepSize: 0
        padding: 0
        Accessible.name: qsTr("Tip percentage")
        // Read by assistive technology as the slider's range.
        readonly property real minimumValue: from
        readonly property real maximumValue: to
        onMoved: tip.controller.tipSlider(value)
        Keys.onLeftPressed: { value = tip.controller.sliderStep(value, -1); moved() }
        Keys.onRightPressed: { value = tip.controller.sliderStep(value, 1); moved() }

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
                color: tip.colors.onGradient ? Theme.veil(0.3) : Theme.trackFill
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
            border.width: tipSlider.activeFocus ? 2 : 0.5
            border.color: tipSlider.activeFocus ? (tip.colors.onGradient ? Theme.resolve(tip.colors.look.sliderTrack) : Theme.accent) : Theme.shadow(0.12)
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
