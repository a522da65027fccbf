import QtQuick
import Corvella.Ui

// The calculator's colours in the current look, shared by its pieces. The
// controls take theirs at once, the background, the cards and the slider's
// track a moment later (the look announces them apart); roles of the plain
// look follow the desktop's palette.
QtObject {
    required property ThemeLook look

    // White text and controls on a theme's gradient.
    readonly property bool onGradient: !look.label.semantic
    readonly property color background: Theme.resolve(look.background)
    readonly property color label: Theme.resolve(look.label)
    readonly property color secondaryLabel: onGradient ? label : Theme.secondaryLabel
    readonly property color separator: onGradient ? Theme.veil(0.35) : Theme.separator
    readonly property color accent: onGradient ? Theme.overGradient : Theme.accent
    readonly property color buttonTint: Theme.resolve(look.buttonTint)
    // Every text of the screen is a ThemedText with this halo.
    readonly property color textHalo: Theme.resolve(look.textHalo)
}
