import QtQuick
import Corvella.Ui
import Corvella.Menu

// One row of the side menu: a card rounded by its place in its group, the
// row's icon, title and value label, and the separator line under it. The
// colours are the theme's row colours; the icon takes the title's colour on
// a theme and the accent colour in the plain look.
Item {
    id: cell

    required property int index
    required property int menuRow
    required property int section
    required property int row
    required property string icon
    required property string title
    required property string limit
    required property bool limitHidden
    required property int corners
    required property bool separatorHidden
    required property string accessibleName

    property SideMenu screen
    property bool current: false
    // Marks the current row: the keyboard, not the mouse, is moving.
    property bool keyboardInUse: false
    readonly property ThemeLook look: screen.look
    readonly property bool pad: screen.pad
    readonly property real gapAbove: cell.row === 0 && cell.section > 0 ? screen.sectionGap : 0
    readonly property color titleColor: Theme.resolve(look.rowTitle)
    readonly property color textHalo: Theme.resolve(look.rowTextHalo)

    signal activated()
    signal hovered()

    objectName: "menuRow" + section + "-" + row
    height: screen.rowHeight + gapAbove

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.focused: current && ListView.view && ListView.view.activeFocus
    Accessible.onPressAction: cell.activated()

    RoundedBox {
        id: card
        objectName: "rowCard"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: cell.screen.rowHeight
        radius: cell.screen.cornerRadius
        topLeft: cell.corners === SideCell.Top || cell.corners === SideCell.All
        topRight: topLeft
        bottomLeft: cell.corners === SideCell.Bottom || cell.corners === SideCell.All
        bottomRight: bottomLeft
        color: Theme.resolve(cell.look.rowCard)
        // Pressed, hovered, or the keyboard's row.
        overlay: {
            const base = cell.look.themed ? Theme.veil(1) : Theme.label
            const alpha = area.pressed ? 0.16
                        : cell.current && cell.keyboardInUse && cell.ListView.view && cell.ListView.view.activeFocus ? 0.12
                        : area.containsMouse ? 0.06 : 0
            return Qt.rgba(base.r, base.g, base.b, alpha)
        }

        TintedIcon {
            id: iconItem
            objectName: "rowIcon"
            anchors { left: parent.left; leftMargin: cell.pad ? 22 : 16; verticalCenter: parent.verticalCenter }
            width: cell.pad ? 30 : 24
            height: width
            source: "qrc:/Corvella/Menu/icons/" + cell.icon + ".svg"
            color: cell.look.themed || !cell.look.rowTitle.semantic ? cell.titleColor : Theme.accent
        }

        ThemedText {
            id: titleLabel
            objectName: "rowTitle"
            anchors {
                left: iconItem.right
                leftMargin: cell.pad ? 20 : 14
                right: limitLabel.visible ? limitLabel.left : parent.right
                rightMargin: cell.pad ? 22 : 16
                verticalCenter: parent.verticalCenter
            }
            text: cell.title
            color: cell.titleColor
            halo: cell.textHalo
            font.pixelSize: cell.pad ? 21 : 16
            // A title longer than its row (a narrow window, a long
            // language) shrinks a little to fit, and failing that takes a
            // second line.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: cell.pad ? 18 : 14
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        ThemedText {
            id: limitLabel
            objectName: "rowLimit"
            anchors { right: parent.right; rightMargin: cell.pad ? 22 : 16; verticalCenter: parent.verticalCenter }
            visible: !cell.limitHidden
            text: cell.limit
            color: Theme.resolve(cell.look.rowLimit)
            halo: cell.textHalo
            font.pixelSize: cell.pad ? 21 : 16
        }

        Rectangle {
            objectName: "vwSeperator"
            anchors { left: titleLabel.left; right: parent.right; bottom: parent.bottom }
            height: 1
            visible: !cell.separatorHidden
            color: Theme.resolve(cell.look.rowSeparator)
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: cell.activated()
            onContainsMouseChanged: if (containsMouse) cell.hovered()
        }
    }
}
