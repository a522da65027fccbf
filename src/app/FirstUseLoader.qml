import QtQuick

// Makes its component the first time `wanted` holds and keeps it from then
// on, so a popup that closes still plays its exit and opens at once the next
// time: nothing of it is made on the way to the first frame.
Loader {
    property bool wanted: false

    active: false
    onWantedChanged: if (wanted) active = true
    Component.onCompleted: if (wanted) active = true
}
