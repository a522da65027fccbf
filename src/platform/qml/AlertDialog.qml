pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvella.Ui

// An alert-style dialog: title, message and its buttons side by side (one or
// two). `buttons` holds {title, style}, the style an AlertStyle; `answered(index)` reports the tap.
// It takes the keyboard while it is open: Tab moves between the buttons,
// Space, Return or Enter presses one, Escape presses the cancel button.
Popup {
    id: alert

    property string title
    property string message
    property var buttons: []
    signal answered(int index)

    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    width: parent ? Math.min(270, parent.width - 40) : 270
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    Overlay.modal: Rectangle { color: Theme.dimming }
    background: Rectangle { radius: 14; color: Theme.tertiaryBackground }

    // A screen reader meets the dialog by its title (by its message when it
    // has none). The name belongs on the item that draws the popup, which
    // is what the accessibility tree holds.
    Binding {
        target: alert.contentItem.parent.Accessible
        property: "name"
        value: alert.title !== "" ? alert.title : alert.message
    }

    // The popup's one child: it sizes the dialog.
    ColumnLayout {
        anchors.fill: parent
        // A popup stands outside the window's content: it turns its own
        // layout round for a right-to-left language.
        LayoutMirroring.enabled: Theme.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 0
        // The buttons hold the keyboard; an Escape none of them takes ends up here.
        Keys.onEscapePressed: {
            const cancel = alert.buttons.findIndex(button => button.style === AlertStyle.Cancel)
            if (cancel >= 0)
                alert.answered(cancel)
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: alert.title
                visible: text !== ""
                font.bold: true
                font.pixelSize: Theme.headlineSize
                color: Theme.label
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                text: alert.message
                visible: text !== ""
                font.pixelSize: Theme.captionSize
                color: Theme.label
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.separator }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                id: buttonRow
                model: alert.buttons
                delegate: ToolButton {
                    id: button
                    required property var modelData
                    required property int index
                    objectName: "alertButton" + index
                    Accessible.name: modelData.title
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.buttonHeight
                    focusPolicy: Qt.StrongFocus
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    background: Rectangle {
                        color: button.down ? Theme.pressedFill : "transparent"
                        radius: 10
                        border.width: button.visualFocus ? 2 : 0
                        border.color: Theme.accent
                    }
                    contentItem: Label {
                        text: button.modelData.title
                        font.pixelSize: Theme.headlineSize
                        font.bold: button.modelData.style === AlertStyle.Cancel
                        color: button.modelData.style === AlertStyle.Destructive ? Theme.destructive : Theme.accent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: alert.answered(button.index)
                }
            }
        }
    }

    // The first button has the keyboard when the dialog opens.
    onOpened: takeKeyboard()
    function takeKeyboard() {
        const first = buttonRow.itemAt(0)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    // Whether `item` lies inside the dialog.
    function holds(item) {
        for (let inside = item; inside; inside = inside.parent) {
            if (inside === alert.contentItem)
                return true
        }
        return false
    }
}
