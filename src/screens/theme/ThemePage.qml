pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvella.Ui
import Corvella.Themes

// The theme screen: the plain look and every theme as a grid of swatches
// under a transparent bar, painted in the current theme itself. A click, or
// Enter or Space on the swatch the arrow keys reached, chooses a theme;
// Escape goes back. The swatches scroll below the bar, never under it: its
// white title and back control read on the screen's own gradient, not on
// whichever theme passes beneath.
Rectangle {
    id: root

    required property ThemeChooser controller

    readonly property ThemeLook look: controller.look
    // The selection mark and the keyboard ring: the accent on the plain
    // ground, white like the bar on a gradient.
    readonly property color markColor: look.barTint.semantic ? Theme.accent : Theme.resolve(look.barTint)

    color: Theme.resolve(look.background)

    ThemeBackdrop {
        look: root.look
    }

    Item {
        anchors { fill: parent; topMargin: Theme.navigationBarHeight }
        clip: true

        GridView {
            id: grid
            objectName: "swatchGrid"

            readonly property real side: root.controller.itemSide
            readonly property int columns: Math.max(1, Math.floor((width + root.controller.minimumInteritemSpacing)
                                                                  / (side + root.controller.minimumInteritemSpacing)))
            // Like a flow layout: a row's first and last swatch against the
            // insets, the others evenly between them.
            readonly property real gap: columns > 1 ? (width - columns * side) / (columns - 1) : 0

            anchors.fill: parent
            anchors.leftMargin: root.controller.insetLeft
            anchors.rightMargin: root.controller.insetRight
            // Room above the first row and below the last.
            topMargin: root.controller.insetTop
            bottomMargin: root.controller.insetBottom
            cellWidth: width / columns
            cellHeight: side + root.controller.minimumLineSpacing
            boundsBehavior: Flickable.StopAtBounds
            clip: false
            focus: true
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: root.controller.swatches
            ScrollIndicator.vertical: ScrollIndicator { }

            Accessible.role: Accessible.List
            Accessible.name: qsTr("Themes")

            delegate: Swatch {
                width: grid.cellWidth
                height: grid.cellHeight
                side: grid.side
                offset: {
                    const column = index % grid.columns
                    return grid.columns > 1 ? column * (grid.side + grid.gap) - column * grid.cellWidth
                                            : (grid.cellWidth - grid.side) / 2
                }
                markColor: root.markColor
                focusRing: grid.keyboardInUse && grid.activeFocus && GridView.isCurrentItem
                onChosen: {
                    grid.currentIndex = index
                    root.controller.chooseTheme(index)
                }
            }

            // The ring shows where the keyboard is once the keyboard is used.
            property bool keyboardInUse: false
            Keys.onPressed: (event) => { keyboardInUse = true; event.accepted = false }
            Keys.onReturnPressed: root.controller.chooseTheme(currentIndex)
            Keys.onEnterPressed: root.controller.chooseTheme(currentIndex)
            Keys.onSpacePressed: root.controller.chooseTheme(currentIndex)
            Keys.onEscapePressed: root.controller.goBack()

            // The keyboard starts on the current theme, scrolled into view: set
            // once the grid has its size, so the view scrolls only as far as it
            // must.
            property bool started: false
            function start() {
                if (started || height <= 0 || width <= 0)
                    return
                started = true
                currentIndex = root.controller.gradientIndex
                // After the grid has laid out its first cells.
                showCurrent.restart()
            }
            Timer {
                id: showCurrent
                interval: 0
                onTriggered: grid.positionViewAtIndex(grid.currentIndex, GridView.Contain)
            }
            onHeightChanged: start()
            Component.onCompleted: {
                forceActiveFocus()
                start()
            }
        }
    }
}
