import QtQuick
import Corvella.Ui

// One swatch of the theme screen in its grid cell: the plain look's ground or
// a theme's gradient, square with barely rounded corners, and a check on a
// disc with a ring when it is the current theme.
Item {
    id: cell

    required property int index
    required property string themeName
    required property bool plain
    required property var fill
    required property bool painted
    required property bool selected

    property real side
    // Where the swatch sits across its cell.
    property real offset
    property color markColor
    // The keyboard is on this swatch.
    property bool focusRing
    signal chosen()

    Item {
        id: face
        objectName: "swatch" + cell.index
        x: cell.offset
        width: cell.side
        height: cell.side
        scale: area.pressed ? 0.96 : 1
        Behavior on scale { NumberAnimation { duration: 90 } }

        Accessible.role: Accessible.ListItem
        Accessible.name: cell.themeName
        Accessible.selectable: true
        Accessible.selected: cell.selected
        Accessible.onPressAction: cell.chosen()

        Rectangle {
            anchors.fill: parent
            radius: 2
            visible: cell.plain
            color: Theme.groupedBackground
            border.width: 1
            border.color: Theme.separator
        }
        GradientFill {
            anchors.fill: parent
            visible: !cell.plain && cell.painted
            cornerRadius: 2
            gradient: cell.fill
        }

        // The selection mark: a ring just inside the edge and a check on a
        // disc in the middle.
        Rectangle {
            anchors.fill: parent
            visible: cell.selected
            radius: 2
            color: "transparent"
            border.width: 3
            border.color: cell.markColor
        }
        Rectangle {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            visible: cell.selected
            width: disc.width + 2
            height: width
            radius: width / 2
            color: Theme.shadow(0.18)
        }
        Rectangle {
            id: disc
            objectName: "selectionMark"
            anchors.centerIn: parent
            visible: cell.selected
            // Larger on the larger swatches of a pad.
            width: cell.side > 160 ? 44 : 34
            height: width
            radius: width / 2
            color: cell.markColor
            TintedIcon {
                anchors.centerIn: parent
                width: Math.round(disc.width * 0.65)
                height: width
                source: "icons/check.svg"
                color: disc.color.hslLightness > 0.5 ? Theme.glyphOnLight : Theme.overGradient
            }
        }

        // Where the keyboard is: a ring around the swatch.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            visible: cell.focusRing
            radius: 5
            color: "transparent"
            border.width: 2
            border.color: cell.markColor
            opacity: 0.85
        }

        MouseArea {
            id: area
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: cell.chosen()
        }
    }
}
