pragma Singleton
import QtQuick
import Corvella.Ui

// Colours, fonts and sizes of the plain look. Follows the desktop's light or
// dark palette; the colours are the semantic ones the screens are drawn with.
QtObject {
    id: theme

    readonly property SystemPalette palette: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool dark: palette.window.hslLightness < 0.5
    // The language reads from the right (its catalogue says so): layouts
    // turn round, and the window's popups, which stand outside its content,
    // each turn their own.
    readonly property bool rightToLeft: Application.layoutDirection === Qt.RightToLeft

    // Screen backgrounds, and cards and panels on them.
    readonly property color groupedBackground: dark ? "#000000" : "#F2F2F7"
    readonly property color tertiaryBackground: dark ? "#2C2C2E" : "#FFFFFF"
    readonly property color label: dark ? "#FFFFFF" : "#000000"
    readonly property color secondaryLabel: dark ? Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)
                                                 : Qt.rgba(60 / 255, 60 / 255, 67 / 255, 0.6)
    readonly property color separator: dark ? Qt.rgba(84 / 255, 84 / 255, 88 / 255, 0.6)
                                            : Qt.rgba(60 / 255, 60 / 255, 67 / 255, 0.29)
    readonly property color accent: dark ? "#0A84FF" : "#007AFF"
    readonly property color lightGray: "#AAAAAA"
    // A glyph drawn on a light disc: the check of a light swatch's mark.
    readonly property color glyphOnLight: "#1C1C1E"
    readonly property color destructive: dark ? "#FF453A" : "#FF3B30"
    readonly property color dimming: Qt.rgba(0, 0, 0, 0.4)
    // Text, marks and rings drawn over a theme's gradient or a coloured ground.
    readonly property color overGradient: "white"
    // The cross cut out of the plain look's clear disc.
    readonly property color clearGlyph: dark ? glyphOnLight : "#FFFFFF"
    // Text and glyphs on the accent, and on a white ground's selection.
    readonly property color accentText: "#FFFFFF"
    // A row or button under the pointer or the keyboard.
    readonly property color hoverFill: Qt.rgba(label.r, label.g, label.b, 0.05)
    // The selected row of a list.
    readonly property color selectedFill: Qt.rgba(accent.r, accent.g, accent.b, 0.18)
    // A plain button or row under the pointer's press.
    readonly property color pressedFill: Qt.rgba(0.5, 0.5, 0.5, 0.15)
    // The fill of a small round control on the plain look, `strength` times
    // the resting one (more while hovered or pressed).
    function controlFill(strength: real): color {
        return dark ? Qt.rgba(1, 1, 1, 0.11 * strength) : Qt.rgba(0.46, 0.46, 0.5, 0.12 * strength)
    }
    // A slider's empty track on the plain look.
    readonly property color trackFill: dark ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0.47, 0.47, 0.5, 0.2)
    // Black or white at `alpha`: shadows under raised controls, and the
    // translucent fills and lines drawn over a theme's gradient.
    function shadow(alpha: real): color { return Qt.rgba(0, 0, 0, alpha) }
    function veil(alpha: real): color { return Qt.rgba(1, 1, 1, alpha) }

    // The colour of a ThemePaint: a role of the plain look in the current
    // palette, or the paint's own fixed colour.
    function resolve(paint: themePaint): color {
        if (!paint.semantic)
            return paint.color
        switch (paint.role) {
        case SemanticColor.GroupedBackground: return groupedBackground
        case SemanticColor.TertiaryBackground: return tertiaryBackground
        case SemanticColor.Label: return label
        case SemanticColor.SecondaryLabel: return secondaryLabel
        case SemanticColor.Separator: return separator
        case SemanticColor.SystemBlue: return accent
        case SemanticColor.LightGray: return lightGray
        default: return "transparent"
        }
    }

    // Type sizes, smallest first.
    readonly property int captionSize: 13
    readonly property int subheadSize: 15
    readonly property int bodySize: 16
    // Buttons, alert titles and the navigation bar's title.
    readonly property int headlineSize: 17
    // The side menu's and the calculator's bar titles.
    readonly property int barTitleSize: 18
    readonly property int personSize: 19
    readonly property int valueSize: 20
    readonly property int titleSize: 22
    // The result cards' amounts: the totals a little larger than the tips.
    readonly property int resultSize: 28
    readonly property int bigResultSize: 32
    // A chevron drawn as a glyph, large enough to tap.
    readonly property int chevronSize: 28
    // The bill amount, the calculator's largest text.
    readonly property int amountSize: 56

    readonly property int spacing: 16
    readonly property int cornerRadius: 10
    readonly property int buttonHeight: 44
    // A navigation stack's bar; a screen under a transparent bar leaves this
    // much room at its top.
    readonly property int navigationBarHeight: 48
}
