import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// An alert-style dialog: title, message and its buttons side by side (one or
// two). `buttons` holds {title, style}; `answered(index)` reports the tap.
Popup {
    id: alert

    property string title
    property string message
    property var buttons: []
    signal answered(int index)

    modal: true
    closePolicy: Popup.NoAutoClose
    width: parent ? Math.min(270, parent.width - 40) : 270
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    Overlay.modal: Rectangle { color: Theme.dimming }
    background: Rectangle { radius: 14; color: Theme.tertiaryBackground }

    contentItem: ColumnLayout {
        spacing: 0
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: alert.title
                visible: text !== ""
                font.bold: true
                font.pixelSize: 17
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
                model: alert.buttons
                delegate: ToolButton {
                    required property var modelData
                    required property int index
                    objectName: "alertButton" + index
                    Accessible.name: modelData.title
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.buttonHeight
                    contentItem: Label {
                        text: modelData.title
                        font.pixelSize: 17
                        font.bold: modelData.style === "cancel"
                        color: modelData.style === "destructive" ? Theme.destructive : Theme.accent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: alert.answered(index)
                }
            }
        }
    }
}
