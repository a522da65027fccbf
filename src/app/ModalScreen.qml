import QtQuick
import QtQuick.Controls
import Corvella.App
import Corvella.Ui

// The screen the presenter shows modally, over the whole window: it draws
// its own backdrop over what lies below and cross-dissolves in and out.
Popup {
    id: modal

    readonly property Presenter presenter: AppShell.presenter
    // The screen on show: it stays while the popup fades out after a
    // dismissal (the presenter keeps it a little longer than that).
    property ScreenController shown: null

    objectName: "modal"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    focus: true
    visible: presenter.modalScreen !== null
    background: null
    Overlay.modal: null
    // A screen reader meets it by the title of the screen it shows.
    Binding {
        target: modal.contentItem.parent.Accessible
        property: "name"
        value: modal.shown ? modal.shown.title : ""
    }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 } }

    function follow() {
        if (presenter.modalScreen !== null)
            shown = presenter.modalScreen
    }
    onClosed: shown = null
    Connections {
        target: modal.presenter
        function onModalScreenChanged() { modal.follow() }
    }
    Component.onCompleted: follow()

    contentItem: Loader {
        active: modal.shown !== null
        focus: true
        // A popup stands outside the window's content: it turns its own
        // layout round for a right-to-left language.
        LayoutMirroring.enabled: Theme.rightToLeft
        LayoutMirroring.childrenInherit: true
        // qmllint disable unqualified
        sourceComponent: ScreenView { focus: true; screen: modal.shown }
        // qmllint enable unqualified
    }
}
