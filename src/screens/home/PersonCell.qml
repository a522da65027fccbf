import QtQuick
import Corvella.Ui

// A number on the person strip. The strip sets `number` and `themed` and
// scales the cell; the label fades in as it nears the middle. On a gradient,
// where the strip has no fading edges of its own, it also fades out as it
// nears either end, and takes the screen's text halo.
Item {
    id: cell

    property string number
    property bool themed
    property color halo: "transparent"
    // Set in a strip turned round for a right-to-left language: the number
    // turns back so it reads as it is.
    property bool mirrored
    // 0 at either end of the strip, 1 from 36 points inside.
    readonly property real edgeFade: !themed || !parent ? 1
        : Math.min(1, Math.max(0, Math.min(x + width / 2, parent.width - x - width / 2) / 36))

    ThemedText {
        id: label
        anchors.centerIn: parent
        halo: cell.themed ? cell.halo : "transparent"
        text: cell.number
        color: cell.themed ? Theme.overGradient : Theme.label
        opacity: (0.45 + 0.55 * Math.min(1, Math.max(0, (cell.scale - 1) / 0.9))) * cell.edgeFade
        font.pixelSize: Theme.personSize
        font.weight: cell.scale > 1.5 ? Font.Bold : Font.Medium
        renderType: Text.QtRendering
        transform: Scale { origin.x: label.width / 2; xScale: cell.mirrored ? -1 : 1 }
    }
}
