import QtQuick
import QtQuick.Controls

// A page's bar: its title in the middle and a back control at the leading
// edge, transparent over the page's own background, in the colours the page
// gives it (the tint reaches the back control through the palette).
ToolBar {
    id: bar

    property string title
    property color titleColor
    property color tint
    // The outline of the title and the back control over a theme.
    property color halo: "transparent"

    signal backClicked()

    objectName: "navigationBar"
    height: Theme.navigationBarHeight
    background: null
    palette.buttonText: tint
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

    ToolButton {
        id: backButton
        objectName: "backButton"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        text: qsTr("‹ Back")
        Accessible.name: qsTr("Back")
        contentItem: ThemedText {
            text: backButton.text
            font: backButton.font
            color: backButton.palette.buttonText
            halo: bar.halo
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: bar.backClicked()
    }
}
