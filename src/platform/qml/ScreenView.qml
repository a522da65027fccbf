import QtQuick
import Corvella.Ui

// Shows one screen of the navigation model: a side-menu container, a
// navigation stack, or a screen's own view bound to its controller. A focus
// scope, so the focus a stack gives its top screen reaches the screen's view.
FocusScope {
    id: host

    required property ScreenController screen

    Loader {
        id: loader
        anchors.fill: parent
        focus: true
    }

    Component.onCompleted: {
        if (!screen)
            return
        // The screen stays while this view reads it, to its last frame.
        screen.viewAttached()
        // The containers have views of their own here; a screen names its view.
        if (screen instanceof SideMenuContainer)
            loader.setSource(Qt.resolvedUrl("SideMenuView.qml"), { screen: screen })
        else if (screen instanceof NavigationController)
            loader.setSource(Qt.resolvedUrl("NavigationView.qml"), { screen: screen })
        else if (String(screen.viewSource) !== "")
            loader.setSource(screen.viewSource, { controller: screen.viewModel })
    }
    Component.onDestruction: {
        if (screen)
            screen.viewDetached()
    }
}
