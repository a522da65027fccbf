import QtQuick

// A filled box with only some of its corners rounded: the rounded rectangle
// reaches past each side whose two corners stay square, and the box clips
// it there. Works for translucent colours too, as nothing is drawn twice.
// `overlay` tints the same shape (hover, press, keyboard focus); children
// lie in the box itself.
Item {
    id: box

    property color color: "transparent"
    property color overlay: "transparent"
    property real radius: 0
    property bool topLeft: true
    property bool topRight: true
    property bool bottomLeft: true
    property bool bottomRight: true
    default property alias content: body.data

    clip: !(topLeft && topRight && bottomLeft && bottomRight)

    Rectangle {
        readonly property real overTop: box.topLeft || box.topRight ? 0 : box.radius
        readonly property real overBottom: box.bottomLeft || box.bottomRight ? 0 : box.radius
        readonly property real overLeft: box.topLeft || box.bottomLeft ? 0 : box.radius
        readonly property real overRight: box.topRight || box.bottomRight ? 0 : box.radius
        x: -overLeft
        y: -overTop
        width: box.width + overLeft + overRight
        height: box.height + overTop + overBottom
        radius: box.radius
        color: box.color

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: box.overlay
            visible: box.overlay.a > 0
        }
    }

    Item {
        id: body
        anchors.fill: parent
    }
}
