import QtQuick

// A band along one edge of a scrolling strip or wheel in which the content
// fades into the ground it passes over: opaque `shade` at `edge`, clear at
// the band's other side. Its user anchors it to that edge.
Rectangle {
    id: fade

    // The ground the content fades into.
    property color shade
    // Qt.LeftEdge, Qt.RightEdge, Qt.TopEdge or Qt.BottomEdge: where the band is opaque.
    property int edge: Qt.TopEdge

    readonly property bool across: edge === Qt.LeftEdge || edge === Qt.RightEdge
    readonly property bool opaqueFirst: edge === Qt.LeftEdge || edge === Qt.TopEdge
    readonly property color clearShade: Qt.rgba(shade.r, shade.g, shade.b, 0)

    gradient: Gradient {
        orientation: fade.across ? Gradient.Horizontal : Gradient.Vertical
        GradientStop { position: 0; color: fade.opaqueFirst ? fade.shade : fade.clearShade }
        GradientStop { position: 1; color: fade.opaqueFirst ? fade.clearShade : fade.shade }
    }
}
