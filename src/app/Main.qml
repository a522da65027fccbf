import QtQuick
import QtQuick.Templates as T
import Corvella.App
import Corvella.Menu
import Corvella.Ui

// The app's window: the pages in a stack (the onboarding or the calculator at
// the bottom, the theme page pushed over the calculator), the side menu in a
// drawer from the leading edge, and above them the limit picker, the alert,
// the share sheet and the rating invitation. The app and the screens ask for
// pages through AppShell; this file decides how they come and go.
T.ApplicationWindow {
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

    // A page's slide across the stack, from `startX` to `endX`.
    component Slide: Transition {
        id: slide
        property real startX
        property real endX
        XAnimator { from: slide.startX; to: slide.endX; duration: 400; easing.type: Easing.OutCubic }
    }

    onWidthChanged: model.resize(width, height)
    onHeightChanged: model.resize(width, height)
    Component.onCompleted: model.resize(width, height)

    T.StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        focus: true
        // A right-to-left language (its catalogue says so) turns the layout
        // round: rows start on the right, the menu slides in from there.
        LayoutMirroring.enabled: Theme.rightToLeft
        LayoutMirroring.childrenInherit: true

        // A page pushed over another slides in from the trailing edge while
        // the one below leaves by the leading edge; going back runs the same
        // slide the other way.
        readonly property real trailing: mirrored ? -width : width
        pushEnter: Slide { startX: pages.trailing; endX: 0 }
        pushExit: Slide { startX: 0; endX: -pages.trailing }
        popEnter: Slide { startX: -pages.trailing; endX: 0 }
        popExit: Slide { startX: 0; endX: pages.trailing }

        // The calculator fades in over the page it replaces.
        replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        replaceExit: Transition { PauseAnimation { duration: 300 } }

        // A page made for `model`, which stays as long as the page does.
        function pageFor(file, model, name) {
            return { url: Qt.resolvedUrl(file), properties: { screen: model, objectName: name } }
        }
        function showAlone(file, model, name, operation) {
            const page = pageFor(file, model, name)
            const shown = depth === 0 ? push(page.url, page.properties, T.StackView.Immediate)
                                      : replace(null, page.url, page.properties, operation)
            AppShell.keepWithPage(model, shown)
        }
        function showThemePage() {
            // One at a time, and only over the calculator.
            if (!currentItem || currentItem.objectName !== "calculatorPage")
                return
            const chooser = AppShell.newThemeChooser()
            const page = pageFor("qrc:/Corvella/Themes/ThemePage.qml", chooser, "themePage")
            AppShell.keepWithPage(chooser, push(page.url, page.properties))
        }
    }

    // The side menu: made once the app wants it (after the window has drawn
    // the calculator) or as soon as it is to open, whichever comes first.
    Loader {
        id: sideMenu
        objectName: "sideMenu"
        active: AppShell.sideMenu !== null
        // The drawer, once it is made.
        readonly property T.Drawer drawer: item as T.Drawer
        // The drawer reads the window around it: a loaded component cannot be
        // bound to this file's context (Qt 6.4 then refuses to make it), so
        // the linter is told the ids are meant.
        // qmllint disable unqualified
        sourceComponent: T.Drawer {
            id: drawer
            objectName: "leftPanel"
            parent: T.Overlay.overlay
            readonly property SideMenu menu: AppShell.sideMenu
            // The leading edge: the right one in a right-to-left layout.
            edge: Theme.rightToLeft ? Qt.RightEdge : Qt.LeftEdge
            width: AppShell.sideMenuWidth
            height: window.height
            dim: true
            modal: true
            // The panel takes the keyboard while it is open.
            focus: true
            closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside
            background: Rectangle { color: Theme.tertiaryBackground }
            T.Overlay.modal: Rectangle { color: Theme.dimming }
            // The panel follows the pointer's drag and glides the rest of the way.
            enter: Transition { SmoothedAnimation { velocity: 5 } }
            exit: Transition { SmoothedAnimation { velocity: 5 } }
            // A screen reader meets the panel as the menu it is.
            Binding {
                target: drawer.contentItem.parent.Accessible
                property: "name"
                value: qsTr("Menu")
            }

            Loader {
                objectName: "leftPanelContent"
                anchors.fill: parent
                // A popup stands outside the window's content: it turns its own
                // layout round for a right-to-left language.
                LayoutMirroring.enabled: Theme.rightToLeft
                LayoutMirroring.childrenInherit: true
                focus: true
                Component.onCompleted: setSource("qrc:/Corvella/Menu/SideMenuPage.qml", { screen: drawer.menu })
            }

            // As the panel starts to leave, not once it has gone: a click on a
            // row during the slide out must find it closing.
            onAboutToShow: menu.open = true
            onAboutToHide: menu.open = false
        }
        // qmllint enable unqualified
    }

    // What the app and the screens ask for.
    Connections {
        target: AppShell
        function onOnboardingRequested() {
            pages.showAlone("qrc:/Corvella/Onboarding/OnboardingPage.qml", AppShell.newOnboarding(),
                            "onboardingPage", T.StackView.Immediate)
        }
        function onCalculatorRequested() {
            pages.showAlone("qrc:/Corvella/Home/CalculatorPage.qml", AppShell.newCalculator(), "calculatorPage",
                            T.StackView.ReplaceTransition)
        }
        function onThemePageRequested() { pages.showThemePage() }
        function onThemePageCloseRequested() {
            if (pages.currentItem && pages.currentItem.objectName === "themePage")
                pages.pop()
        }
        // Opening and closing are both harmless to repeat: a close while the
        // drawer slides open turns it round.
        function onSideMenuOpenRequested() {
            if (sideMenu.drawer)
                sideMenu.drawer.open()
        }
        function onSideMenuCloseRequested() {
            if (sideMenu.drawer)
                sideMenu.drawer.close()
        }
    }

    // The limit picker the menu opens, over the whole window, made the first
    // time one is.
    FirstUseLoader {
        wanted: AppShell.sideMenu !== null && AppShell.sideMenu.limitPicker !== null
        popup: Qt.resolvedUrl("LimitPickerPopup.qml")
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
