pragma ComponentBehavior: Bound
import QtQuick
import Corvella.Ui
import Corvella.Menu

// The limit picker: a title, a wheel of values and "Cancel" and "Select",
// one card in the middle of a dimmed view of the screen below, with hairline
// gaps under the wheel and between the buttons. The wheel answers dragging,
// the mouse wheel, the arrow keys, Page Up/Down, Home/End and typed digits;
// Escape cancels and Enter selects.
Rectangle {
    id: root

    required property LimitPicker screen
    readonly property bool pad: screen.pad

    // Phone and pad sizes.
    readonly property real wheelHeight: pad ? 300 : 200
    readonly property real naturalWidth: pad ? 480 : 320
    readonly property real titleHeight: pad ? 66 : 44
    readonly property real buttonHeight: pad ? 66 : 44
    readonly property real rowHeight: pad ? 60 : 40
    // The rounding of the picker's card and its wheel's highlight.
    readonly property real cornerRadius: 8
    readonly property real hairline: 0.5

    color: Theme.shadow(0.3)
    // The picker holds the keyboard: a screen reader meets it, inside the
    // dialog named by its title, as it opens.
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: screen.titleString
    Accessible.focusable: true

    // Nothing under the picker takes clicks while it is open.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Keys.onUpPressed: screen.moveSelection(-1)
    Keys.onDownPressed: screen.moveSelection(1)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_PageUp) {
            screen.moveSelection(-screen.pageRows)
        } else if (event.key === Qt.Key_PageDown) {
            screen.moveSelection(screen.pageRows)
        } else if (event.key === Qt.Key_Home) {
            screen.moveToFirstRow()
        } else if (event.key === Qt.Key_End) {
            screen.moveToLastRow()
        } else if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9) {
            screen.typeDigit(event.key - Qt.Key_0)
        } else if (event.key === Qt.Key_Escape) {
            screen.cancel()
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            screen.select()
        } else {
            return
        }
        event.accepted = true
    }

    RoundedBox {
        id: titleBox
        objectName: "titleLabel"
        x: wheelBox.x
        y: wheelBox.y - height
        width: wheelBox.width
        height: root.titleHeight
        radius: root.cornerRadius
        bottomLeft: false
        bottomRight: false
        color: Theme.tertiaryBackground

        Text {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            text: root.screen.titleString
            color: Theme.label
            font.pixelSize: root.pad ? 21 : 14
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Rectangle {
        id: wheelBox
        width: Math.min(root.naturalWidth, root.width - 32)
        height: root.wheelHeight
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        color: Theme.tertiaryBackground
        clip: true

        // The band the chosen value rests in.
        Rectangle {
            anchors { left: parent.left; right: parent.right; margins: 8; verticalCenter: parent.verticalCenter }
            height: root.rowHeight
            radius: root.cornerRadius
            color: Theme.label
            opacity: 0.07
        }

        ListView {
            id: wheel
            objectName: "pickerView"
            anchors.fill: parent
            model: root.screen.data
            currentIndex: root.screen.selectedRow
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: (height - root.rowHeight) / 2
            preferredHighlightEnd: (height + root.rowHeight) / 2
            highlightMoveDuration: 180
            snapMode: ListView.SnapToItem
            boundsBehavior: Flickable.StopAtBounds
            flickDeceleration: 4000
            // Only the rows in sight are made, however long the list.
            cacheBuffer: 0
            reuseItems: true
            interactive: true
            Accessible.role: Accessible.List
            Accessible.name: root.screen.titleString

            delegate: Text {
                required property int index
                required property string modelData
                readonly property real distance: Math.abs(y + height / 2 - wheel.contentY - wheel.height / 2)
                                                 / root.rowHeight
                width: ListView.view.width
                height: root.rowHeight
                text: modelData
                color: index === wheel.currentIndex ? Theme.label : Theme.secondaryLabel
                opacity: Math.max(0.25, 1 - 0.3 * distance)
                scale: Math.max(0.8, 1 - 0.07 * distance)
                font.pixelSize: root.pad ? 30 : 21
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData
                Accessible.selected: index === wheel.currentIndex
            }

            Component.onCompleted: positionViewAtIndex(root.screen.selectedRow, ListView.Center)
            // The user's own moves; the screen's moves come back the same way.
            onCurrentIndexChanged: {
                if (currentIndex !== root.screen.selectedRow && (moving || dragging))
                    root.screen.wheelMovedTo(currentIndex)
            }
            onMovementEnded: {
                if (currentIndex !== root.screen.selectedRow)
                    root.screen.wheelMovedTo(currentIndex)
            }
        }

        // The mouse wheel moves one row a notch, a touchpad by the distance
        // it travels; presses go through to the wheel for dragging.
        MouseArea {
            property real pending: 0
            anchors.fill: wheel
            acceptedButtons: Qt.NoButton
            onWheel: (event) => {
                pending -= event.pixelDelta.y !== 0 ? event.pixelDelta.y / root.rowHeight : event.angleDelta.y / 120
                const rows = pending > 0 ? Math.floor(pending) : Math.ceil(pending)
                if (rows !== 0) {
                    pending -= rows
                    root.screen.moveSelection(rows)
                }
            }
        }

        // The wheel fades out towards its top and bottom.
        EdgeFade {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: parent.height * 0.3
            edge: Qt.TopEdge
            shade: Theme.tertiaryBackground
        }
        EdgeFade {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height * 0.3
            edge: Qt.BottomEdge
            shade: Theme.tertiaryBackground
        }
    }

    PickerButton {
        objectName: "cancelButton"
        // The leading half: the left one, the right one in a right-to-left layout.
        x: Theme.rightToLeft ? root.width / 2 + root.hairline : wheelBox.x
        y: wheelBox.y + wheelBox.height + root.hairline
        width: root.width / 2 - root.hairline - wheelBox.x
        height: root.buttonHeight
        text: qsTr("Cancel")
        bottomLeft: !Theme.rightToLeft
        bottomRight: Theme.rightToLeft
        onClicked: root.screen.cancel()
    }

    PickerButton {
        objectName: "selectButton"
        x: Theme.rightToLeft ? wheelBox.x : root.width / 2 + root.hairline
        y: wheelBox.y + wheelBox.height + root.hairline
        width: root.width / 2 - root.hairline - wheelBox.x
        height: root.buttonHeight
        text: qsTr("Select")
        bottomLeft: Theme.rightToLeft
        bottomRight: !Theme.rightToLeft
        onClicked: root.screen.select()
    }

    // A system-style button: the accent-coloured title on the card colour,
    // rounded on its outer bottom corner only.
    component PickerButton: PlainButton {
        id: button
        property bool bottomLeft: false
        property bool bottomRight: false

        RoundedBox {
            anchors.fill: parent
            radius: root.cornerRadius
            topLeft: false
            topRight: false
            bottomLeft: button.bottomLeft
            bottomRight: button.bottomRight
            color: Theme.tertiaryBackground
            overlay: button.hovered || button.activeFocus
                     ? Theme.hoverFill : "transparent"

            Text {
                anchors.centerIn: parent
                text: button.text
                color: Theme.accent
                opacity: button.pressed ? 0.4 : 1
                font.pixelSize: root.pad ? 22.5 : 15
                font.underline: button.activeFocus
            }
        }
    }
}
