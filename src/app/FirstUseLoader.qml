import QtQuick
import QtQuick.Templates as T

// Makes the popup in the file `popup` the first time `wanted` holds, over
// the window's overlay, and keeps it from then on, so a popup that closes
// still plays its exit and opens at once the next time. Its file is not
// even read on the way to the first frame: most launches show none.
Loader {
    id: loader

    property bool wanted: false
    property url popup

    function make() {
        if (wanted && !item)
            setSource(popup, { parent: T.Overlay.overlay })
    }

    onWantedChanged: make()
    Component.onCompleted: make()
}
