pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvella.Ui
import Corvella.Home

// The persons the bill is split between: a caption, the zooming strip of
// numbers over its resting disc, and "person" or "persons" (in the language's plural) under it. The
// strip reads to assistive technology as a slider of the persons.
ColumnLayout {
    id: strip

    required property Calculator screen
    required property HomeColors colors

    spacing: 0

    Caption { Layout.fillWidth: true; colors: strip.colors; text: qsTr("Split between") }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: strip.screen.pad ? 110 : 86
        // The strip lays out its own cells from the left; in a right-to-left
        // language it is turned round as a whole (the numbers themselves
        // read as they are), so it counts from the right.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        // The resting place: a soft disc under the middle number.
        Rectangle {
            anchors.centerIn: parent
            width: strip.screen.pad ? 74 : 58
            height: width
            radius: width / 2
            color: Theme.resolve(strip.colors.look.cards)
            // A ring while the strip has the keyboard.
            border.width: carousel.activeFocus ? 2 : 1
            border.color: carousel.activeFocus ? (strip.colors.look.themed ? Theme.overGradient : Theme.accent)
                                               : strip.colors.separator
        }

        PersonCarousel {
            id: carousel
            objectName: "personCarousel"
            anchors.fill: parent
            calculator: strip.screen
            delegate: Component { PersonCell { halo: strip.colors.textHalo; mirrored: Theme.rightToLeft } }
            transform: Scale { origin.x: carousel.width / 2; xScale: Theme.rightToLeft ? -1 : 1 }
            Accessible.role: Accessible.Slider
            Accessible.name: qsTr("Persons")
            //: What a screen reader says of the persons strip after its number: the persons counted, "3 persons".
            Accessible.description: qsTr("%Ln person(s)", "", strip.screen.persons)
            // Read by assistive technology as the slider's value.
            readonly property int value: strip.screen.persons
            readonly property int minimumValue: 1
            readonly property int maximumValue: count
        }

        // The strip fades out towards both edges.
        EdgeFade {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: 36
            z: 5
            visible: !strip.colors.look.themed
            edge: Qt.LeftEdge
            shade: strip.colors.background
        }
        EdgeFade {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 36
            z: 5
            visible: !strip.colors.look.themed
            edge: Qt.RightEdge
            shade: strip.colors.background
        }
    }

    ThemedText {
        halo: strip.colors.textHalo
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 2
        //: Under the number of persons the bill is split between; the number itself stands above.
        text: qsTr("person(s)", "", strip.screen.persons)
        color: strip.colors.secondaryLabel
        font.pixelSize: Theme.captionSize
    }
}
