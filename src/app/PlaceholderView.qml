import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvella.App
import Corvella.Ui

// A stand-in screen: its title, a line of text and its one button.
Rectangle {
    id: view

    required property PlaceholderScreen controller

    color: Theme.groupedBackground

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 320)
        spacing: Theme.spacing

        Label {
            Layout.fillWidth: true
            text: view.controller.title
            font.pixelSize: Theme.titleSize
            font.bold: true
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            Layout.fillWidth: true
            text: view.controller.message
            font.pixelSize: Theme.bodySize
            color: Theme.secondaryLabel
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Button {
            id: button
            objectName: "placeholderButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 160
            Layout.preferredHeight: Theme.buttonHeight
            text: view.controller.buttonTitle
            onClicked: view.controller.buttonTapped()
            contentItem: Label {
                text: button.text
                font.pixelSize: Theme.bodySize
                font.bold: true
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: Theme.cornerRadius
                color: button.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent
            }
        }
    }
}
