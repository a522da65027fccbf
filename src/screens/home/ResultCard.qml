import QtQuick
import QtQuick.Layouts
import Corvella.Ui
import Corvella.Home

// A card of two results side by side, the second the larger (its
// `rightName` names it and its rounding buttons), over the buttons that
// round it.
Card {
    id: card

    required property HomeVC controller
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
    color: Theme.resolve(colors.look.cards)
    look: controller.cardLook
    shadowed: controller.cardsShadowed

    ColumnLayout {
        id: cardColumn
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            // The two amounts stand on one line however many lines
            // their captions take.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignBottom
                spacing: 2
                Caption { colors: card.colors; text: card.leftCaption }
                ResultAmount {
                    objectName: card.leftName
                    colors: card.colors
                    caption: card.leftCaption
                    text: card.leftValue
                    big: false
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignBottom
                spacing: 2
                Caption {
                    colors: card.colors
                    horizontalAlignment: Text.AlignRight
                    text: card.rightCaption
                }
                ResultAmount {
                    objectName: card.rightName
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
            controller: card.controller
            colors: card.colors
            caption: card.roundCaption
            downName: card.roundDownName
            upName: card.roundUpName
            name: card.rightName
            onRound: (direction) => card.round(direction)
        }
    }
}
