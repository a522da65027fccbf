import QtQuick
import Corvella.Ui

// A card with the home screen's shadowed, rounded look: a soft shadow below,
// drawn outside the card so the card does not clip it. The shape and the
// shadow are the CardLook's, set in C++ alone.
Item {
    id: card

    property cardLook look
    // The shadow goes while the screen says so.
    property bool shadowed: true
    property color color: Theme.tertiaryBackground
    default property alias content: body.data

    readonly property real shadowRadius: shadowed ? look.shadowRadius : 0

    Rectangle {
        x: card.look.shadowOffset.x - card.shadowRadius
        y: card.look.shadowOffset.y - card.shadowRadius
        width: card.width + 2 * card.shadowRadius
        height: card.height + 2 * card.shadowRadius
        radius: card.look.cornerRadius + card.shadowRadius
        color: card.look.shadowColor
        opacity: card.shadowed ? card.look.shadowOpacity : 0
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: card.look.cornerRadius
        color: card.color
    }
}
