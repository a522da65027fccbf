import QtQuick
import Corvella.Ui

// A caption of the calculator: small capitals over what it names.
ThemedText {
    required property HomeColors colors

    halo: colors.textHalo
    color: colors.secondaryLabel
    font.pixelSize: Theme.captionSize
    font.weight: Font.Medium
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.6
}
