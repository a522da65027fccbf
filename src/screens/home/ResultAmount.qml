import QtQuick
import QtQuick.Layouts
import Corvella.Ui
import Corvella.Home

// A result: read out with its caption, "Total per person: $38.33", and
// shrunk to fit a narrow card.
ThemedText {
    id: amount

    required property HomeColors colors
    property bool big
    property string caption

    halo: colors.textHalo
    Accessible.role: Accessible.StaticText
    //: A result read out by a screen reader: %1 is its caption ("Tip"), %2 the amount.
    Accessible.name: qsTr("%1: %2").arg(caption).arg(text)
    Layout.fillWidth: true
    Layout.preferredHeight: 40
    color: colors.label
    font.pixelSize: big ? Theme.bigResultSize : Theme.resultSize
    font.weight: big ? Font.Bold : Font.DemiBold
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 14
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideNone
}
