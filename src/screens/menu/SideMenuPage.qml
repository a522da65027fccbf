import QtQuick
import QtQuick.Templates as T
import Corvella.Ui
import Corvella.Menu

// The side menu: a bar with the menu button (which closes the panel, in the
// place of the calculator's own), then the three groups of rows over the
// theme's background. Up and Down move between rows, Enter or Space starts
// one, Escape closes the panel.
Rectangle {
    id: root

    required property SideMenu screen
    readonly property ThemeLook look: screen.look
    readonly property bool pad: screen.pad
    readonly property real barHeight: 56

    color: Theme.resolve(look.background)

    function activate(index) {
        if (index < 0 || index >= table.count)
            return
        table.currentIndex = index
        const cell = table.itemAtIndex(index) as MenuCell
        if (cell)
            root.screen.chooseRow(cell.menuRow, root.mapToItem(null, 0, 0))
    }

    ThemeBackdrop {
        look: root.look
    }

    ListView {
        id: table
        objectName: "menuTable"
        anchors.fill: parent
        clip: true
        focus: true
        activeFocusOnTab: true
        model: root.screen.table
        currentIndex: 0
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollIndicator.vertical: ScrollHint { }
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Menu")

        // The bar and the rows read the view's ids: this file cannot bind its
        // components to their context (Qt 6.4 then fails to make the rows),
        // so the linter is told the ids are meant.
        // qmllint disable unqualified

        // The bar and the table's top inset. They scroll with the rows, so a
        // short window gives the rows all the room it has.
        header: Item {
            width: ListView.view.width
            height: root.barHeight + root.screen.contentInsetTop

            PlainButton {
                id: closeButton
                objectName: "menuCloseButton"
                // From the leading edge: anchored, so a right-to-left layout turns it round.
                anchors.left: parent.left
                anchors.leftMargin: root.pad ? 30 : 10
                y: (root.barHeight - height) / 2
                width: 44
                height: 44
                text: qsTr("Close menu")
                onClicked: root.screen.closeMenu()

                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.resolve(root.look.rowTitle)
                    opacity: closeButton.pressed ? 0.14 : (closeButton.hovered ? 0.07 : 0)
                }
                // The keyboard's focus ring.
                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    radius: 20
                    color: "transparent"
                    border.width: 2
                    border.color: root.look.themed ? Theme.overGradient : Theme.accent
                    visible: closeButton.activeFocus
                }
                // The calculator's menu drawing, in the rows' title colour.
                TintedIcon {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    source: "qrc:/Corvella/Menu/icons/menu.svg"
                    color: Theme.resolve(root.look.rowTitle)
                }
            }

            ThemedText {
                anchors { left: closeButton.right; leftMargin: 8; verticalCenter: closeButton.verticalCenter }
                text: "Corvella"
                color: Theme.resolve(root.look.rowTitle)
                halo: Theme.resolve(root.look.rowTextHalo)
                font.pixelSize: Theme.barTitleSize
                font.weight: Font.DemiBold
            }
        }

        delegate: MenuCell {
            x: root.pad ? 20 : 16
            width: table.width - 2 * x
            screen: root.screen
            current: ListView.isCurrentItem
            keyboardInUse: table.keyboardInUse
            onActivated: root.activate(index)
            onHovered: table.keyboardInUse = false
        }
        // qmllint enable unqualified

        // The keyboard's row is marked once the keyboard is used, not while
        // the mouse is.
        property bool keyboardInUse: false
        Keys.onPressed: (event) => { keyboardInUse = true; event.accepted = false }
        Keys.onReturnPressed: root.activate(currentIndex)
        Keys.onEnterPressed: root.activate(currentIndex)
        Keys.onSpacePressed: root.activate(currentIndex)
    }

    Keys.onEscapePressed: root.screen.closeMenu()
}
