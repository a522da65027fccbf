import QtQuick
import Corvella.Ui
import Corvella.Home

// A result: read out with its caption, "Total per person: $38.33", and
// shrunk to fit a narrow card. Tab stops on it in reading order, so a
// screen reader walking the screen with the keyboard speaks every result
// where it stands, as often as the user comes back to it.
ThemedText {
    id: amount

    required property HomeColors colors
    property bool big
    property string caption

    halo: colors.textHalo
    Accessible.role: Accessible.StaticText
    //: A result read out by a screen reader: %1 is its caption ("Tip"), %2 the amount.
    Accessible.name: qsTr("%1: %2").arg(caption).arg(text)
    Accessible.readOnly: true
    Accessible.focusable: true
    Accessible.focused: activeFocus
    activeFocusOnTab: true
    color: colors.label
    font.pixelSize: big ? Theme.bigResultSize : Theme.resultSize
    font.weight: big ? Font.Bold : Font.DemiBold
    // Fitted once the card has given the result its width: fitting it into
    // no width at all would try, and load, one font size after another.
    fontSizeMode: width > 0 ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: 14
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideNone

    // The keyboard's ring, around the result's place in the card.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        visible: amount.activeFocus
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: amount.colors.accent
    }
}
