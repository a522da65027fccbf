import QtQuick
import QtQuick.Controls
import Corvella.Ui

// The side-menu container: the centre screen in front and the left panel in
// a drawer that slides in above it, as wide as the model says. The panel
// closes on Escape, on a click on the dimmed centre and whenever the model
// asks, even while it is still sliding open.
Item {
    id: container

    required property SideMenuContainer screen
    // The panel, once it is made.
    readonly property Drawer drawer: panel.item as Drawer

    ScreenView {
        id: centre
        objectName: "centre"
        anchors.fill: parent
        focus: true
        screen: container.screen.centerController
    }

    // The panel, made once the model wants it (after the window has drawn
    // its centre screen) or as soon as it is to open, whichever comes first.
    Loader {
        id: panel
        active: container.screen.leftController !== null
                && (container.screen.leftViewWanted || container.screen.leftPanelShown)
        // qmllint disable unqualified
        sourceComponent: Drawer {
            id: leftPanel
            parent: container
            objectName: "leftPanel"
            // The leading edge: the right one in a right-to-left layout.
            edge: Theme.rightToLeft ? Qt.RightEdge : Qt.LeftEdge
            width: container.screen.leftViewWidth
            height: container.height
            dim: true
            modal: true
            // The panel takes the keyboard while it is open.
            focus: true
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnReleaseOutside
            background: Rectangle { color: Theme.tertiaryBackground }
            Overlay.modal: Rectangle { color: Theme.dimming }
            // A screen reader meets the panel as the menu it is.
            Binding {
                target: leftPanel.contentItem.parent.Accessible
                property: "name"
                value: qsTr("Menu")
            }

            ScreenView {
                objectName: "leftPanelContent"
                anchors.fill: parent
                // A popup stands outside the window's content: it turns its own
                // layout round for a right-to-left language.
                LayoutMirroring.enabled: Theme.rightToLeft
                LayoutMirroring.childrenInherit: true
                focus: true
                screen: container.screen.leftController
            }

            onOpened: container.screen.leftPanelMoved(true)
            // As the panel starts to leave, not once it has gone: a click on a
            // row during the slide out must find it closing.
            onAboutToHide: container.screen.leftPanelMoved(false)
        }
        // qmllint enable unqualified
        onLoaded: {
            if (container.screen.leftPanelShown)
                container.drawer.open()
        }
    }

    Connections {
        target: container.screen
        // Opening and closing are both harmless to repeat, so the request is
        // followed whatever the drawer is doing: a hide while it slides open
        // turns it round.
        function onLeftPanelShownChanged() {
            if (!container.drawer)
                return
            if (container.screen.leftPanelShown)
                container.drawer.open()
            else
                container.drawer.close()
        }
    }

    Component.onDestruction: {
        if (container.drawer)
            container.drawer.close()
    }
}
