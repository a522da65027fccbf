pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Corvella.Ui
import Corvella.Themes

// The theme screen: the plain look and every theme as a grid of swatches
// under a transparent bar with the back control, painted in the current theme itself. A click, or
// Enter or Space on the swatch the arrow keys reached, chooses a theme;
// Escape goes back. The swatches scroll below the bar, never under it: its
// white title and back control read on the screen's own gradient, not on
// whichever theme passes beneath.
FocusScope {
    id: root

    required property ThemeChooser screen

    readonly property ThemeLook look: screen.look
    // The selection mark and the keyboard ring: the accent on the plain
    // ground, white like the bar on a gradient.
    readonly property color markColor: look.barTint.semantic ? Theme.accent : Theme.resolve(look.barTint)

    // A focus scope: the page keeps where its keyboard was while another
    // page covers it, and gives it back when it shows again.
    focus: true

    // The page's ground.
    Rectangle {
        anchors.fill: parent
        color: Theme.resolve(root.look.background)
    }

    ThemeBackdrop {
        look: root.look
    }

    NavigationBar {
        anchors { top: parent.top; left: parent.left; right: parent.right }
        z: 1
        title: root.screen.title
        titleColor: Theme.resolve(root.screen.barTitleColor)
        tint: Theme.resolve(root.screen.barTint)
        halo: Theme.resolve(root.screen.barTextHalo)
        onBackClicked: root.screen.goBack()
    }

    Item {
        anchors { fill: parent; topMargin: Theme.navigationBarHeight }
        clip: true

        GridView {
            id: grid
            objectName: "swatchGrid"

            readonly property real side: root.screen.itemSide
            readonly property int columns: Math.max(1, Math.floor((width + root.screen.minimumInteritemSpacing)
                                                                  / (side + root.screen.minimumInteritemSpacing)))
            // Like a flow layout: a row's first and last swatch against the
            // insets, the others evenly between them.
            readonly property real gap: columns > 1 ? (width - columns * side) / (columns - 1) : 0

            anchors.fill: parent
            anchors.leftMargin: root.screen.insetLeft
            anchors.rightMargin: root.screen.insetRight
            // Room above the first row and below the last.
            topMargin: root.screen.insetTop
            bottomMargin: root.screen.insetBottom
            cellWidth: width / columns
            cellHeight: side + root.screen.minimumLineSpacing
            boundsBehavior: Flickable.StopAtBounds
            clip: false
            focus: true
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: root.screen.swatches
            T.ScrollIndicator.vertical: ScrollHint { }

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
                    root.screen.chooseTheme(index)
                }
            }

            // The ring shows where the keyboard is once the keyboard is used.
            property bool keyboardInUse: false
            Keys.onPressed: (event) => { keyboardInUse = true; event.accepted = false }
            Keys.onReturnPressed: root.screen.chooseTheme(currentIndex)
            Keys.onEnterPressed: root.screen.chooseTheme(currentIndex)
            Keys.onSpacePressed: root.screen.chooseTheme(currentIndex)
            Keys.onEscapePressed: root.screen.goBack()

            // The keyboard starts on the current theme, scrolled into view: set
            // once the grid has its size, so the view scrolls only as far as it
            // must.
            property bool started: false
            function start() {
                if (started || height <= 0 || width <= 0)
                    return
                started = true
                currentIndex = root.screen.gradientIndex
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
