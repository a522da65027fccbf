import QtQuick
import Corvella.Ui
import Corvella.Home

// The calculator's bar: the menu button, the app's name and the share
// button, which stays reachable but faded while there is nothing to share.
Item {
    id: bar

    required property Calculator screen
    required property HomeColors colors

    implicitHeight: 56

    IconButton {
        objectName: "menuButton"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        icon.source: "icons/menu.svg"
        icon.color: bar.colors.buttonTint
        backed: bar.colors.look.themed
        text: qsTr("Menu")
        onClicked: bar.screen.openMenu()
    }
    ThemedText {
        halo: bar.colors.textHalo
        anchors.centerIn: parent
        text: "Corvella"
        color: bar.colors.label
        font.pixelSize: Theme.barTitleSize
        font.weight: Font.DemiBold
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    IconButton {
        id: shareButton
        objectName: "shareButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        icon.source: "icons/share.svg"
        icon.color: bar.colors.buttonTint
        backed: bar.colors.look.themed
        text: qsTr("Share receipt")
        opacity: bar.screen.amount.empty ? 0.35 : 1
        onClicked: bar.screen.shareReceipt(shareButton.mapToItem(null, 0, 0, shareButton.width,
                                                                     shareButton.height))
    }
}
