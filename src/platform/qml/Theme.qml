pragma Singleton
import QtQuick
import Corvella.Ui

// Colours, fonts and sizes of the plain look. Follows the desktop's light or
// dark palette; the colours are the semantic ones the screens are drawn with.
QtObject {
    id: theme

    readonly property SystemPalette palette: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool dark: palette.window.hslLightness < 0.5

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

    // The colour of a ThemePaint: a role of the plain look in the current
    // palette, or the paint's own fixed colour.
    function resolve(paint) {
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

    readonly property string fontFamily: Qt.application.font.family
    readonly property int titleSize: 22
    readonly property int bodySize: 16
    readonly property int captionSize: 13

    readonly property int spacing: 16
    readonly property int cornerRadius: 10
    readonly property int buttonHeight: 44
    // A navigation stack's bar; a screen under a transparent bar leaves this
    // much room at its top.
    readonly property int navigationBarHeight: 48
}
