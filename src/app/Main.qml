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

    // A screen shown modally (a limit picker) over the window, made the first
    // time one is.
    FirstUseLoader {
        wanted: window.presenter.modalScreen !== null
        popup: Qt.resolvedUrl("ModalScreen.qml")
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
    // time they are asked for and kept from then on.
    FirstUseLoader {
        id: alertDialog
        wanted: window.presenter.alertShown
        popup: Qt.resolvedUrl("PresentedAlert.qml")
    }

    FirstUseLoader {
        wanted: window.presenter.shareShown
        popup: Qt.resolvedUrl("PresentedShareSheet.qml")
    }

    FirstUseLoader {
        id: reviewDialog
        wanted: window.reviewPrompt.showing
        popup: Qt.resolvedUrl("RatingInvitation.qml")
    }
}
