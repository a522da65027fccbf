import QtQuick

// A card with the home screen's shadowed, rounded look: a soft shadow one
// point below, drawn outside the card so the card does not clip it.
Item {
    id: card

    property color color: Theme.tertiaryBackground
    property real cornerRadius: 10
    property real shadowOpacity: 0.3
    property real shadowRadius: 1
    property point shadowOffset: Qt.point(0, 1)
    property color shadowColor: Qt.rgba(1 / 3, 1 / 3, 1 / 3, 1)
    default property alias content: body.data

    Rectangle {
        x: card.shadowOffset.x - card.shadowRadius
        y: card.shadowOffset.y - card.shadowRadius
        width: card.width + 2 * card.shadowRadius
        height: card.height + 2 * card.shadowRadius
        radius: card.cornerRadius + card.shadowRadius
        color: card.shadowColor
        opacity: card.shadowOpacity
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: card.cornerRadius
        color: card.color
    }
}
