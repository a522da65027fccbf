import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Corvella.Ui
import Corvella.Home

// The calculator screen: the bill, the tip, the person strip and the two
// result cards with their rounding buttons. Every input goes to the
// screen; every text comes from it. A phone-wide window stacks
// everything in one column; a window wide enough for the pad layout puts the
// results beside the inputs, and switches as it is resized.
FocusScope {
    id: root

    required property Calculator screen

    readonly property bool twoColumns: screen.pad
    readonly property real margin: twoColumns ? 40 : 20

    // The calculator's colours. The controls take theirs at once, the
    // background, the cards and the slider's track a moment later (the look
    // announces them apart); roles of the plain look follow the desktop's
    // palette.
    HomeColors {
        id: colors
        look: root.screen.look
        whiteOnGradient: !look.label.semantic
        background: Theme.resolve(look.background)
        label: Theme.resolve(look.label)
        secondaryLabel: whiteOnGradient ? label : Theme.secondaryLabel
        separator: whiteOnGradient ? Theme.veil(0.35) : Theme.separator
        accent: whiteOnGradient ? Theme.overGradient : Theme.accent
        buttonTint: Theme.resolve(look.buttonTint)
        textHalo: Theme.resolve(look.textHalo)
    }

    // A focus scope: the page keeps where its keyboard was while another
    // page covers it, and gives it back when it shows again.
    focus: true

    // The page's ground.
    Rectangle {
        anchors.fill: parent
        color: colors.background
    }

    T.StackView.onActivating: screen.pageShowing()
    T.StackView.onActivated: screen.pageShown()

    // Where the keyboard rests while the amount is not edited: inside the
    // page, so the page keeps it while another page covers it, and keys
    // still reach the page's own handlers from here.
    Item {
        id: keyboardRest
        objectName: "keyboardRest"
    }

    ThemeBackdrop {
        look: root.screen.look
    }

    // Whatever takes the keyboard is scrolled into view when the window is
    // too short for the whole screen.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { root.revealFocus() }
    }
    function revealFocus() {
        const item = root.Window.activeFocusItem
        if (!item || !scroller.interactive)
            return
        for (let up = item.parent; up; up = up.parent) {
            if (up !== scroller.contentItem)
                continue
            const box = item.mapToItem(scroller.contentItem, 0, 0, item.width, item.height)
            const margin = 12
            if (box.y - margin < scroller.contentY)
                scroller.contentY = Math.max(0, box.y - margin)
            else if (box.y + box.height + margin > scroller.contentY + scroller.height)
                scroller.contentY = Math.min(scroller.contentHeight - scroller.height,
                                             box.y + box.height + margin - scroller.height)
            return
        }
    }

    // Scrolls only when the window is too short for the whole screen.
    Flickable {
        id: scroller
        anchors { top: topBar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentWidth: width
        contentHeight: Math.max(height, body.naturalHeight)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height + 0.5
        clip: true
        // Drawn only: a screen reader has the elements themselves.
        T.ScrollIndicator.vertical: ScrollHint { Accessible.ignored: true }

        Item {
            id: body
            width: scroller.width
            height: scroller.contentHeight
            readonly property real clearGap: root.twoColumns ? 40 : 24
            readonly property real topGap: root.twoColumns ? Math.max(24, (scroller.height - clearButton.height
                                                                           - clearGap - 16
                                                                           - content.implicitHeight) / 2) : 4
            readonly property real naturalHeight: topGap + content.implicitHeight + 16 + clearButton.height + clearGap

            GridLayout {
                id: content
                anchors {
                    top: parent.top
                    left: parent.left
                    right: parent.right
                    bottom: clearButton.top
                    topMargin: body.topGap
                    leftMargin: root.margin
                    rightMargin: root.margin
                    bottomMargin: 16
                }
                columns: root.twoColumns ? 2 : 1
                columnSpacing: 40
                rowSpacing: 0

                // Inputs: bill, tip, persons.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 0

                    AmountField {
                        Layout.fillWidth: true
                        editor: root.screen.amount
                        colors: colors
                        keyboardHome: keyboardRest
                    }
                    TipRow {
                        Layout.fillWidth: true
                        Layout.topMargin: root.twoColumns ? 32 : 22
                        screen: root.screen
                        colors: colors
                    }
                    PersonStrip {
                        Layout.fillWidth: true
                        Layout.topMargin: root.twoColumns ? 28 : 14
                        screen: root.screen
                        colors: colors
                    }

                    Item { Layout.fillHeight: true; visible: root.twoColumns }
                }

                // Results.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: root.twoColumns ? 0 : 18
                    spacing: root.twoColumns ? 24 : 16

                    ResultCard {
                        objectName: "totalCard"
                        Layout.fillWidth: true
                        screen: root.screen
                        colors: colors
                        leftCaption: qsTr("Tip")
                        rightCaption: qsTr("Total")
                        leftName: "tipAmount"
                        rightName: "total"
                        leftValue: root.screen.tipAmountText
                        rightValue: root.screen.totalText
                        roundCaption: qsTr("Round total")
                        roundDownName: qsTr("Round total down")
                        roundUpName: qsTr("Round total up")
                        onRound: (direction) => root.screen.roundTotal(direction)
                    }
                    ResultCard {
                        objectName: "shareCard"
                        Layout.fillWidth: true
                        screen: root.screen
                        colors: colors
                        leftCaption: qsTr("Tip per person")
                        rightCaption: qsTr("Total per person")
                        leftName: "tipPerPerson"
                        rightName: "totalPerPerson"
                        leftValue: root.screen.tipPerPersonText
                        rightValue: root.screen.totalPerPersonText
                        roundCaption: qsTr("Round share")
                        roundDownName: qsTr("Round share down")
                        roundUpName: qsTr("Round share up")
                        onRound: (direction) => root.screen.roundShare(direction)
                    }
                }

                Item { Layout.fillHeight: true; visible: !root.twoColumns }
            }

            ClearButton {
                id: clearButton
                objectName: "clearButton"
                anchors {
                    bottom: parent.bottom
                    horizontalCenter: parent.horizontalCenter
                    bottomMargin: body.clearGap
                }
                width: root.twoColumns ? 360 : parent.width - 2 * root.margin
                height: 52
                screen: root.screen
                colors: colors
            }
        }
    }

    // After the content in the source, so Tab reaches the bar's buttons after
    // the last control of the screen and comes back round to the amount.
    TopBar {
        id: topBar
        anchors { top: parent.top; left: parent.left; right: parent.right }
        anchors.leftMargin: root.margin - 10
        anchors.rightMargin: root.margin - 10
        screen: root.screen
        colors: colors
    }
}
