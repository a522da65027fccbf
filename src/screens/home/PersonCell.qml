import QtQuick
import Corvella.Ui

// A number on the person strip. The strip sets `number` and `themed` and
// scales the cell; the label fades in as it nears the middle.
Item {
    id: cell

    property string number
    property bool themed

    Text {
        anchors.centerIn: parent
        text: cell.number
        color: cell.themed ? "white" : Theme.label
        opacity: 0.45 + 0.55 * Math.min(1, Math.max(0, (cell.scale - 1) / 0.9))
        font.pixelSize: 19
        font.weight: cell.scale > 1.5 ? Font.Bold : Font.Medium
        renderType: Text.QtRendering
    }
}
