import QtQuick
import QtQuick.Controls
import Corvella.App
import Corvella.Ui

// The app's window: the root screen of the window model (faded over from the
// previous root when the model asks for a cross-dissolve), and the layers of
// alerts, modal screens, the share sheet and the rating invitation above it.
ApplicationWindow {
    id: window

    readonly property WindowModel model: AppShell.window
    readonly property Presenter presenter: AppShell.presenter
    readonly property ReviewPrompt reviewPrompt: AppShell.reviewPrompt

    // A phone's or a pad's size, but never more than the screen offers (a
    // large text scale can make the phone taller than the screen): the
    // screens scroll where they must.
    width: Math.min(AppShell.windowSize.width, Screen.desktopAvailableWidth)
    height: Math.min(AppShell.windowSize.height, Screen.desktopAvailableHeight)
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: AppShell.title
    color: Theme.groupedBackground

    // Quits as every desktop program does (the desktops' standard Quit key),
    // with the settings written first.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    onWidthChanged: model.resize(width, height)
    onHeightChanged: model.resize(width, height)
    Component.onCompleted: model.resize(width, height)

    Item {
        id: rootHost
        objectName: "rootHost"
        anchors.fill: parent
        // A right-to-left language (its catalogue says so) turns the layout
        // round: rows start on the right, the menu slides in from there.
        LayoutMirroring.enabled: Theme.rightToLeft
        LayoutMirroring.childrenInherit: true

        // The root shown only once the window is key: until the launch
        // decision is made there is nothing to show.
        readonly property ScreenController root: window.model.keyWindow ? window.model.rootViewController : null
        property ScreenView current: null
        property ScreenView leaving: null

        Component {
            id: rootComponent
            ScreenView {
                anchors.fill: parent
                focus: true
            }
        }

        function replaceRoot() {
            if (leaving)
                leaving.destroy()
            leaving = current
            current = root ? rootComponent.createObject(rootHost, { screen: root, objectName: "root" }) : null
            if (leaving)
                leaving.z = 1
        }

        function dropLeaving() {
            fade.stop()
            if (leaving)
                leaving.destroy()
            leaving = null
        }

        onRootChanged: replaceRoot()
        Component.onCompleted: replaceRoot()

        NumberAnimation {
            id: fade
            property: "opacity"
            from: 1
            to: 0
            onFinished: rootHost.dropLeaving()
        }

        Connections {
            target: window.model
            function onTransitionRequested(seconds) {
                if (!rootHost.leaving)
                    return
                fade.target = rootHost.leaving
                fade.duration = seconds * 1000
                fade.restart()
            }
            function onReleasing(screen) {
                if (rootHost.leaving && rootHost.leaving.screen === screen)
                    rootHost.dropLeaving()
            }
        }
    }

    Popup {
        id: modal
        objectName: "modal"
        parent: Overlay.overlay
        width: window.width
        height: window.height
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        focus: true
        visible: window.presenter.modalScreen !== null
        // A modal screen draws its own backdrop over what lies below it, and
        // cross-dissolves in and out over it.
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
        // The screen on show: it stays while the popup fades out after a
        // dismissal (the presenter keeps it a little longer than that).
        property ScreenController shown: null
        onClosed: shown = null
        Connections {
            target: window.presenter
            function onModalScreenChanged() {
                if (window.presenter.modalScreen !== null)
                    modal.shown = window.presenter.modalScreen
            }
        }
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

    // An open dialog keeps the keyboard: a screen that asks for the focus
    // behind it (the calculator appearing under the rating invitation) gets
    // it only once the dialog is answered.
    onActiveFocusItemChanged: keyboardCheck.restart()
    Timer {
        id: keyboardCheck
        interval: 0
        onTriggered: window.keepKeyboardInDialogs()
    }
    function keepKeyboardInDialogs() {
        for (const dialog of [alertDialog.item, reviewDialog.item]) {
            if (dialog && dialog.opened && !dialog.holds(activeFocusItem)) {
                dialog.takeKeyboard()
                return
            }
        }
    }

    // The alert, the share sheet and the rating invitation are made the first
    // time they are asked for (most launches show none) and kept from then on.
    // The loaded components read the window's ids: components bound to this
    // file's context cannot be loaded (Qt 6.4 refuses to make them), so the
    // linter is told the ids are meant.
    // qmllint disable unqualified
    FirstUseLoader {
        id: alertDialog
        wanted: window.presenter.alertShown
        sourceComponent: AlertDialog {
            objectName: "alert"
            parent: window.Overlay.overlay
            visible: alertDialog.wanted
            title: window.presenter.alertTitle
            message: window.presenter.alertMessage
            buttons: window.presenter.alertButtons
            onAnswered: index => window.presenter.answerAlert(index)
        }
    }

    FirstUseLoader {
        id: shareSheet
        wanted: window.presenter.shareShown
        sourceComponent: ShareSheet {
            objectName: "shareSheet"
            parent: window.Overlay.overlay
            presenter: window.presenter
            visible: shareSheet.wanted
        }
    }

    FirstUseLoader {
        id: reviewDialog
        wanted: window.reviewPrompt.showing
        sourceComponent: AlertDialog {
            objectName: "reviewDialog"
            parent: window.Overlay.overlay
            visible: reviewDialog.wanted
            title: qsTr("Enjoying %1?").arg(AppShell.title)
            message: qsTr("Tap Rate to tell others what you think of it on its store page.")
            buttons: [{ title: qsTr("Not Now"), style: AlertStyle.Cancel }, { title: qsTr("Rate"), style: AlertStyle.Default }]
            onAnswered: index => index === 1 ? window.reviewPrompt.rate() : window.reviewPrompt.notNow()
        }
    }
    // qmllint enable unqualified
}
