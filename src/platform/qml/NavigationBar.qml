import QtQuick
import QtQuick.Templates as T

// A page's bar: its title in the middle and a back control at the leading
// edge, transparent over the page's own background, in the colours the page
// gives it.
T.ToolBar {
    id: bar

    property string title
    property color titleColor
    property color tint
    // The outline of the title and the back control over a theme.
    property color halo: "transparent"

    signal backClicked()

    objectName: "navigationBar"
    height: Theme.navigationBarHeight
    font.pixelSize: Theme.headlineSize

    ThemedText {
        objectName: "navigationTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 200)
        elide: Text.ElideRight
        text: bar.title
        color: bar.titleColor
        halo: bar.halo
        font.pixelSize: bar.font.pixelSize
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    PlainButton {
        id: backButton
        objectName: "backButton"
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        implicitWidth: backLabel.implicitWidth + 20
        implicitHeight: 40
        text: qsTr("‹ Back")
        Accessible.name: qsTr("Back")
        onClicked: bar.backClicked()

        // A soft highlight under the pointer and the press, a ring for the keyboard.
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: bar.tint
            opacity: backButton.pressed ? 0.16 : (backButton.hovered ? 0.08 : 0)
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: bar.tint
            visible: backButton.visualFocus
        }
        ThemedText {
            id: backLabel
            anchors.centerIn: parent
            text: backButton.text
            font.pixelSize: bar.font.pixelSize
            color: bar.tint
            halo: bar.halo
            Accessible.ignored: true
        }
    }
}
