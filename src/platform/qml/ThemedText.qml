import QtQuick

// A text over a theme's gradient. `halo`, the look's text halo, outlines the
// glyphs in a shade of whatever lies beside them, so white stays readable
// where the gradient runs light; clear (the plain look, the dark themes) it
// is a plain text, with nothing more to make.
//
// The outline is four copies of the text a pixel to each side, in the halo's
// shade, under the glyphs. The text's own outline style is no substitute:
// the software scene graph cuts it off at the box of the glyphs' ink (the
// caps' tops and the strokes' bottoms go without), and the hardware one
// draws it too thin on small distance-field text to carry the contrast. An
// effect layer would cost a texture per text and the start-up of a shader.
Text {
    id: label

    property color halo: "transparent"
    // Under glyphs drawn translucent the copies would show through and turn
    // a text faded on purpose (a hint, the strip's far numbers) grey: the
    // halo fades in over the last fifth of the text's own opacity only.
    readonly property real haloStrength: Math.max(0, Math.min(1, (opacity - 0.8) / 0.2))
    readonly property color haloShade: Qt.rgba(halo.r, halo.g, halo.b, halo.a * haloStrength)

    // A copy lays out exactly as the text does: its words, font, box,
    // padding, lines, eliding and fitting, and the alignment the text really
    // has. A text's own alignment turns round in a right-to-left layout, and
    // one it was never given follows its words' direction; the copy takes
    // the outcome as it stands and turns nothing round itself, or it would
    // stand a column away from its text. A screen reader reads the text once.
    component Copy: Text {
        required property Text original
        required property color shade
        Accessible.ignored: true
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: false
        width: original.width
        height: original.height
        text: original.text
        textFormat: original.textFormat
        font: original.font
        renderType: original.renderType
        color: shade
        horizontalAlignment: original.effectiveHorizontalAlignment
        verticalAlignment: original.verticalAlignment
        topPadding: original.topPadding
        bottomPadding: original.bottomPadding
        leftPadding: original.leftPadding
        rightPadding: original.rightPadding
        wrapMode: original.wrapMode
        maximumLineCount: original.maximumLineCount
        lineHeight: original.lineHeight
        lineHeightMode: original.lineHeightMode
        elide: original.elide
        fontSizeMode: original.fontSizeMode
        minimumPixelSize: original.minimumPixelSize
        minimumPointSize: original.minimumPointSize
    }

    // Made in the background: the first frame of a screen does not wait for
    // the copies, which follow a frame or two later.
    Loader {
        z: -1
        asynchronous: true
        active: label.halo.a > 0
        visible: label.haloStrength > 0
        // The copies name the text they follow. A loaded component cannot be
        // bound to this file's context (Qt 6.4 then refuses to make it), so
        // the linter is told the id is meant.
        // qmllint disable unqualified
        sourceComponent: Item {
            Copy { objectName: "textHalo"; original: label; shade: label.haloShade; x: -1 }
            Copy { objectName: "textHalo"; original: label; shade: label.haloShade; x: 1 }
            Copy { objectName: "textHalo"; original: label; shade: label.haloShade; y: -1 }
            Copy { objectName: "textHalo"; original: label; shade: label.haloShade; y: 1 }
        }
        // qmllint enable unqualified
    }
}
