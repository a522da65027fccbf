pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvella.Ui
import Corvella.Home

// The bill: its caption, the amount field (always beginning with the
// currency symbol, its halo, what an empty amount stands for and its own
// clear button) and the line under it. Every key goes to the editor, which
// gives back the text and the caret; the field follows the editor's focus,
// and gives the keyboard to `keyboardHome` when editing ends.
ColumnLayout {
    id: bill

    required property AmountEditor editor
    required property HomeColors colors
    // What takes the keyboard when the field gives it up: the screen.
    required property Item keyboardHome

    spacing: 0

    function syncField() {
        if (amountField.text !== editor.text)
            amountField.text = editor.text
        amountField.cursorPosition = Math.min(editor.cursor, amountField.length)
    }

    Connections {
        target: bill.editor
        function onTextChanged() { bill.syncField() }
        function onCursorChanged() { bill.syncField() }
        function onCaretRequested(position) { amountField.cursorPosition = Math.min(position, amountField.length) }
        function onFocusedChanged() {
            if (bill.editor.focused)
                amountField.forceActiveFocus()
            else if (amountField.activeFocus)
                bill.keyboardHome.forceActiveFocus()
        }
        function onEndEditingRequested() {
            // Also while the side menu has the keyboard: the field must not
            // get it back when the menu closes.
            if (amountField.activeFocus)
                bill.keyboardHome.forceActiveFocus()
            else if (amountField.focus)
                bill.keyboardHome.focus = true
        }
    }

    Component.onCompleted: {
        syncField()
        if (editor.focused)
            amountField.forceActiveFocus()
    }

    Caption { Layout.fillWidth: true; colors: bill.colors; text: qsTr("Bill") }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 76

        // The amount's width at the full size, to shrink a long one.
        TextMetrics {
            id: amountMetrics
            font.pixelSize: Theme.amountSize
            font.weight: Font.Bold
            font.family: amountField.font.family
            text: amountField.text
        }

        // The amount's halo. The field draws no outline of its own, so its
        // text lies beneath it again as an outline alone, glyph under glyph,
        // and follows a long amount as the field scrolls it (the caret's
        // rectangle moves with every scroll). It is clipped where the field
        // clips its glyphs across, and reaches past the field's box by the
        // outline's width above and below.
        Item {
            id: haloBox
            anchors { fill: amountField; topMargin: -2; bottomMargin: -2 }
            clip: true
            visible: bill.colors.textHalo.a > 0
            function firstGlyphX(caret: rect): real { return amountField.positionToRectangle(0).x }
            ThemedText {
                x: haloBox.firstGlyphX(amountField.cursorRectangle)
                y: 2
                text: amountField.text
                font: amountField.font
                color: "transparent"
                halo: bill.colors.textHalo
                Accessible.ignored: true
            }
        }

        TextInput {
            id: amountField
            objectName: "amountField"
            anchors { left: parent.left; right: clearField.left; verticalCenter: parent.verticalCenter }
            anchors.rightMargin: 8
            clip: true
            color: Theme.resolve(bill.colors.look.fieldText)
            selectionColor: bill.colors.whiteOnGradient ? Theme.veil(0.35) : Theme.accent
            selectedTextColor: Theme.overGradient
            selectByMouse: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            // Large, and smaller as a long amount would overflow (once the
            // field has its width: a size for no width would be loaded for nothing).
            font.pixelSize: width > 0 ? Math.max(24, Math.min(Theme.amountSize, Math.floor(Theme.amountSize * (width - 4)
                                                                                          / Math.max(1, amountMetrics.advanceWidth))))
                                      : Theme.amountSize
            font.weight: Font.Bold
            cursorDelegate: Rectangle {
                width: 3
                radius: 1.5
                color: bill.colors.accent
                visible: amountField.activeFocus && amountField.selectionStart === amountField.selectionEnd
                SequentialAnimation on opacity {
                    running: amountField.activeFocus
                    loops: Animation.Infinite
                    NumberAnimation { to: 1; duration: 0 }
                    PauseAnimation { duration: 550 }
                    NumberAnimation { to: 0; duration: 120 }
                    PauseAnimation { duration: 330 }
                    NumberAnimation { to: 1; duration: 120 }
                }
            }

            Accessible.role: Accessible.EditableText
            Accessible.name: qsTr("Bill amount")

            onActiveFocusChanged: {
                bill.editor.focusMoved(activeFocus)
                if (activeFocus)
                    bill.editor.editingBegan()
            }
            // Nothing reaches the field around the input filter: an input
            // method's commit or anything else is put back.
            onTextChanged: if (text !== bill.editor.text) putBack.restart()
            Timer {
                id: putBack
                interval: 0
                onTriggered: bill.syncField()
            }

            Keys.priority: Keys.BeforeItem
            Keys.onPressed: (event) => {
                const e = bill.editor
                const start = amountField.selectionStart
                const end = amountField.selectionEnd
                if (event.matches(StandardKey.Paste)) {
                    e.pasteClipboard(start, end)
                } else if (event.matches(StandardKey.Cut)) {
                    if (start !== end) {
                        amountField.copy()
                        e.erase(start, end, false)
                    }
                } else if (event.matches(StandardKey.Undo) || event.matches(StandardKey.Redo)) {
                    // The field keeps no history of its own.
                } else if (event.key === Qt.Key_Backspace) {
                    e.erase(start, end, false)
                } else if (event.key === Qt.Key_Delete) {
                    e.erase(start, end, true)
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    e.finishEditing()
                } else if (event.text.length > 0 && event.text.charCodeAt(0) >= 32
                           && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))) {
                    e.type(start, end, event.text)
                } else {
                    return // navigation, selection and copy stay with the field
                }
                event.accepted = true
                bill.syncField()
            }

            // The middle button would paste around the filter.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.MiddleButton
            }
        }

        // What an empty amount stands for, just after the symbol.
        ThemedText {
            halo: bill.colors.textHalo
            // After the symbol in reading order: to its left where the text
            // runs from the right (an Arabic symbol, a right-to-left layout).
            x: amountField.effectiveHorizontalAlignment === TextInput.AlignRight
               ? amountField.x + amountField.width - amountField.contentWidth - 2 - width
               : amountField.x + amountField.contentWidth + 2
            anchors.verticalCenter: amountField.verticalCenter
            visible: bill.editor.empty
            text: "0.00"
            color: bill.colors.secondaryLabel
            opacity: 0.55
            font: amountField.font
        }

        // The field's own clear button: empties the amount, keeps tip and persons.
        PlainButton {
            id: clearField
            objectName: "clearFieldButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 32
            height: 32
            readonly property bool shown: !bill.editor.empty
            opacity: shown ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
            focusPolicy: shown ? Qt.TabFocus : Qt.NoFocus
            text: qsTr("Clear amount")
            Accessible.ignored: !shown
            onClicked: {
                bill.editor.clear()
                bill.syncField()
            }

            Rectangle {
                anchors.centerIn: parent
                width: 22
                height: 22
                radius: 11
                color: Theme.resolve(bill.colors.look.clearButtonTint)
                opacity: clearField.pressed ? 0.6 : 1
                border.width: clearField.activeFocus ? 2 : 0
                border.color: Theme.accent
                Repeater {
                    model: [45, -45]
                    Rectangle {
                        required property int modelData
                        anchors.centerIn: parent
                        width: 10
                        height: 2
                        radius: 1
                        rotation: modelData
                        color: bill.colors.whiteOnGradient ? bill.colors.background : Theme.clearGlyph
                    }
                }
            }
        }
    }

    // The line under the field: the accent while it has the keyboard.
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: amountField.activeFocus ? 2 : 1
        color: amountField.activeFocus ? bill.colors.accent : bill.colors.separator
        Behavior on color { ColorAnimation { duration: 150 } }
    }
}
