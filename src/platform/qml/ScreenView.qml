import QtQuick

// Shows one screen of the navigation model: a side-menu container, a
// navigation stack, or a screen's own view bound to its controller. A focus
// scope, so the focus a stack gives its top screen reaches the screen's view.
FocusScope {
    id: host

    required property QtObject screen

    Loader {
        id: loader
        anchors.fill: parent
        focus: true
    }

    function viewFor(s) {
        if (!s)
            return ""
        if (s.identifier === "SideMenuContainer")
            return Qt.resolvedUrl("SideMenuView.qml")
        if (s.identifier === "UINavigationController")
            return Qt.resolvedUrl("NavigationView.qml")
        return s.viewSource
    }

    Component.onCompleted: {
        const url = viewFor(screen)
        if (url === "")
            return
        if (url === screen.viewSource)
            loader.setSource(url, { controller: screen.viewModel })
        else
            loader.setSource(url, { screen: screen })
    }
}
