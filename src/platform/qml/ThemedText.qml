import QtQuick

// A text over a theme's gradient. `halo`, the look's text halo, outlines the
// glyphs in a shade of whatever lies beside them, so white stays readable
// where the gradient runs light; clear (the plain look, the dark themes) it
// is a plain text. No effect layer: a hardware scene graph draws the
// outline as part of the text itself, at no cost at start-up.
Text {
    id: label

    property color halo: "transparent"

    readonly property bool haloed: halo.a > 0
    // The software scene graph cuts a text's own outline off at the box of
    // its glyphs' ink, so the caps' tops and the strokes' bottoms would go
    // without it: there, four copies of the text a pixel to each side, in
    // the halo's shade and under the glyphs, draw the outline instead.
    readonly property bool haloCopies: haloed && GraphicsInfo.api === GraphicsInfo.Software

    style: haloed && !haloCopies ? Text.Outline : Text.Normal
    styleColor: halo

    Loader {
        z: -1
        width: label.width
        height: label.height
        active: label.haloCopies
        sourceComponent: Item {
            Repeater {
                model: [Qt.point(-1, 0), Qt.point(1, 0), Qt.point(0, -1), Qt.point(0, 1)]
                Text {
                    required property point modelData
                    objectName: "textHalo"
                    x: modelData.x
                    y: modelData.y
                    width: label.width
                    height: label.height
                    text: label.text
                    textFormat: label.textFormat
                    font: label.font
                    color: label.halo
                    horizontalAlignment: label.horizontalAlignment
                    verticalAlignment: label.verticalAlignment
                    elide: label.elide
                    wrapMode: label.wrapMode
                    maximumLineCount: label.maximumLineCount
                    fontSizeMode: label.fontSizeMode
                    minimumPixelSize: label.minimumPixelSize
                    lineHeight: label.lineHeight
                    lineHeightMode: label.lineHeightMode
                    renderType: label.renderType
                    leftPadding: label.leftPadding
                    rightPadding: label.rightPadding
                    topPadding: label.topPadding
                    bottomPadding: label.bottomPadding
                }
            }
        }
    }
}
