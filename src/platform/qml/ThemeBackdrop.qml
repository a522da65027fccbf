import QtQuick
import Corvella.Ui

// The whole-page gradient of a themed look, filling its parent. A plain
// look shows its background colour alone, so nothing is made for it: a
// page in the plain look, as most launches show, pays nothing for the
// gradient painter.
Loader {
    id: backdrop

    required property ThemeLook look

    anchors.fill: parent
    active: look.themed
    sourceComponent: GradientFill {}

    Binding {
        target: backdrop.item
        property: "gradient"
        value: backdrop.look.gradient
        when: backdrop.item !== null
    }
}
