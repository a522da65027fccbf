import QtQuick
import QtQuick.Layouts
import Corvella.Ui
import Corvella.Home

// A card of two results side by side, the second the larger (its
// `rightName` names it and its rounding buttons), over the buttons that
// round it.
Card {
    id: card

    required property Calculator screen
    required property HomeColors colors
    property string leftCaption
    property string rightCaption
    property string leftName
    property string rightName
    property string leftValue
    property string rightValue
    property string roundCaption
    property string roundDownName
    property string roundUpName
    signal round(int direction)

    implicitHeight: cardColumn.implicitHeight + 36
    readonly property real captionHeight: Math.max(leftCaption.contentHeight, rightCaption.contentHeight)
    color: Theme.resolve(colors.look.cards)
    look: screen.cardLook
    shadowed: screen.cardsShadowed

    ColumnLayout {
        id: cardColumn
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
        spacing: 6

        // Two columns of equal width, each a caption over its amount. The
        // captions take the same room, as many lines as the longer needs,
        // each caption right above its amount: the amounts stand on one
        // line. (Placed by anchors: a layout asks a wrapped caption for its
        // height before it has given the width, and misses the answer.)
        Item {
            Layout.fillWidth: true
            implicitHeight: card.captionHeight + 2 + leftAmount.height
            Item {
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: (parent.width - 16) / 2
                Caption {
                    id: leftCaption
                    anchors { left: parent.left; right: parent.right; bottom: leftAmount.top; bottomMargin: 2 }
                    colors: card.colors
                    text: card.leftCaption
                }
                ResultAmount {
                    id: leftAmount
                    objectName: card.leftName
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 40
                    colors: card.colors
                    caption: card.leftCaption
                    text: card.leftValue
                    big: false
                }
            }
            Item {
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: (parent.width - 16) / 2
                Caption {
                    id: rightCaption
                    anchors { left: parent.left; right: parent.right; bottom: rightAmount.top; bottomMargin: 2 }
                    colors: card.colors
                    horizontalAlignment: Text.AlignRight
                    text: card.rightCaption
                }
                ResultAmount {
                    id: rightAmount
                    objectName: card.rightName
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 40
                    colors: card.colors
                    caption: card.rightCaption
                    text: card.rightValue
                    big: true
                    horizontalAlignment: Text.AlignRight
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.preferredHeight: 1
            color: card.colors.separator
        }

        RoundingSteppers {
            Layout.fillWidth: true
            Layout.topMargin: 4
            screen: card.screen
            colors: card.colors
            caption: card.roundCaption
            downName: card.roundDownName
            upName: card.roundUpName
            name: card.rightName
            onRound: (direction) => card.round(direction)
        }
    }
}
