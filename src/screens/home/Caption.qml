import QtQuick
import QtQuick.Layouts
import Corvella.Ui

// A caption of the calculator: small capitals over what it names, as wide
// as its column allows; a longer word (a language's "tip per person")
// shrinks a little to fit, and only then ends in an ellipsis.
ThemedText {
    required property HomeColors colors

    Layout.fillWidth: true
    fontSizeMode: Text.HorizontalFit
    // Small enough for "Pourboire par personne" in half a phone's card.
    minimumPixelSize: 9
    elide: Text.ElideRight

    halo: colors.textHalo
    color: colors.secondaryLabel
    font.pixelSize: Theme.captionSize
    font.weight: Font.Medium
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.6
}
