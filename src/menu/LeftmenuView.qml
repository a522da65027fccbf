import QtQuick
import QtQuick.Controls
import Corvella.Ui
import Corvella.Menu

// The side menu: a bar with the menu button (which closes the panel, in the
// place of the calculator's own), then the three groups of rows over the
// theme's background. Up and Down move between rows, Enter or Space starts
// one, Escape closes the panel.
Rectangle {
    id: root

    required property LeftmenuVC controller
    readonly property var look: controller.look
    readonly property bool pad: controller.isPad

    color: Theme.resolve(look.background)
    focus: true

    function activate(index) {
        if (index < 0 || index >= table.count)
            return
        table.currentIndex = index
        const cell = table.itemAtIndex(index)
        if (cell)
            root.controller.didSelectRow(cell.section, cell.row, root.mapToItem(null, 0, 0))
    }

    GradientFill {
        anchors.fill: parent
        gradient: root.look.gradient
        visible: root.look.themed
    }

    Item {
        id: bar
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: 56

        Item {
            id: closeButton
            objectName: "menuCloseButton"
            anchors { left: parent.left; leftMargin: root.pad ? 30 : 10; verticalCenter: parent.verticalCenter }
            width: 44
            height: 44
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close menu")
            Accessible.onPressAction: root.controller.closeMenu()
            Keys.onSpacePressed: root.controller.closeMenu()
            Keys.onReturnPressed: root.controller.closeMenu()
            Keys.onEnterPressed: root.controller.closeMenu()

            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: Theme.resolve(root.look.rowTitle)
                opacity: closeArea.pressed ? 0.14 : (closeArea.containsMouse || closeButton.activeFocus ? 0.07 : 0)
            }
            // The calculator's menu drawing, in the rows' title colour.
            TintedIcon {
                anchors.centerIn: parent
                width: 24
                height: 24
                source: "qrc:/Corvella/Menu/icons/menu.svg"
                color: Theme.resolve(root.look.rowTitle)
            }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.controller.closeMenu()
            }
        }

        Text {
            anchors { left: closeButton.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
            text: "Corvella"
            color: Theme.resolve(root.look.rowTitle)
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
    }

    ListView {
        id: table
        objectName: "menuTable"
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        leftMargin: 0
        topMargin: root.controller.contentInsetTop
        bottomMargin: root.controller.contentInsetTop
        clip: true
        focus: true
        model: root.controller.table
        currentIndex: 0
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator { }
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Menu")

        delegate: MenuRow {
            x: root.pad ? 20 : 16
            width: table.width - 2 * x
            controller: root.controller
            current: ListView.isCurrentItem
            onActivated: root.activate(index)
        }

        Keys.onReturnPressed: root.activate(currentIndex)
        Keys.onEnterPressed: root.activate(currentIndex)
        Keys.onSpacePressed: root.activate(currentIndex)
    }

    Keys.onEscapePressed: root.controller.closeMenu()
}
