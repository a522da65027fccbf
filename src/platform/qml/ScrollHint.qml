import QtQuick
import QtQuick.Templates as T

// The thin bar at the edge of a view that scrolls: it shows where the view
// stands while it moves and fades a moment after it stops.
T.ScrollIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2

    contentItem: Rectangle {
        implicitWidth: 3
        implicitHeight: 3
        radius: 1.5
        color: Theme.secondaryLabel
        // Nothing to show where the whole view fits.
        visible: control.size < 1.0
        opacity: 0

        states: State {
            name: "moving"
            when: control.active
            PropertyChanges { control.contentItem.opacity: 0.75 }
        }
        transitions: Transition {
            from: "moving"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { target: control.contentItem; property: "opacity"; to: 0; duration: 200 }
            }
        }
    }
}
