import QtQuick
import Corvella.Ui
import Corvella.Home

// A caption of the calculator: small capitals over what it names, as wide
// as its column allows. A longer word (a language's "tip per person")
// shrinks a little to fit its line; one that would have to shrink further
// (a narrow window) keeps its size and takes a second line instead. (No
// ellipsis: in a layout a wrapped text given one line's height would end
// there instead of growing to its second.)
ThemedText {
    id: caption

    required property HomeColors colors
    // The caption's own size, and the least a long one shrinks to.
    readonly property int fullSize: Theme.captionSize
    readonly property int smallest: 10

    wrapMode: Text.WordWrap
    maximumLineCount: 2

    halo: colors.textHalo
    color: colors.secondaryLabel
    // The size that puts the words on one line in the caption's width. Not
    // measured before the caption has a width: the words would be measured
    // in fonts made only to be dropped.
    readonly property real fittedSize: width > 0 ? Math.floor(fullSize * (width - 1) / fullWidth.advanceWidth) : fullSize
    font.pixelSize: width <= 0 || fullWidth.advanceWidth <= width || fittedSize < smallest ? fullSize : fittedSize
    font.weight: Font.Medium
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.6

    // The words on one line at the full size.
    TextMetrics {
        id: fullWidth
        text: caption.text
        font.family: caption.font.family
        font.pixelSize: caption.fullSize
        font.weight: Font.Medium
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.6
    }
}
