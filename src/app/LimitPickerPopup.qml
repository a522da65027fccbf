import QtQuick
import QtQuick.Templates as T
import Corvella.App
import Corvella.Menu
import Corvella.Ui

// The limit picker the side menu has opened, over the whole window: it
// draws its own backdrop over what lies below and cross-dissolves in and out.
T.Popup {
    id: modal

    readonly property SideMenu menu: AppShell.sideMenu
    // The picker on show: it stays while the popup fades out after it has
    // closed (the menu keeps it a little longer than that).
    property LimitPicker shown: null

    objectName: "modal"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: T.Popup.NoAutoClose
    focus: true
    visible: menu !== null && menu.limitPicker !== null
    background: null
    T.Overlay.modal: null
    // A screen reader meets it by the picker's title.
    Binding {
        target: modal.contentItem.parent.Accessible
        property: "name"
        value: modal.shown ? modal.shown.titleString : ""
    }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 } }

    function follow() {
        if (menu && menu.limitPicker !== null)
            shown = menu.limitPicker
    }
    onClosed: shown = null
    Connections {
        target: modal.menu
        function onLimitPickerChanged() { modal.follow() }
    }
    Component.onCompleted: follow()

    contentItem: FocusScope {
        focus: true
        // A popup stands outside the window's content: it turns its own
        // layout round for a right-to-left language.
        LayoutMirroring.enabled: Theme.rightToLeft
        LayoutMirroring.childrenInherit: true

        Loader {
            anchors.fill: parent
            active: modal.shown !== null
            focus: true
            // qmllint disable unqualified
            sourceComponent: LimitPickerDialog { focus: true; screen: modal.shown }
            // qmllint enable unqualified
        }
    }
}
