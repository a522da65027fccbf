import QtQuick
import QtQuick.Controls
import Corvella.Ui

// A navigation stack: the model's screens in a StackView, with a bar and a
// back button unless the model hides the bar; the bar slides away (animated
// when the model asks for it). The bar shows the top screen's title in the
// colours the model gives it; a transparent bar lies over the screens, whose
// own backgrounds then run under it.
Item {
    id: navigation

    required property NavigationController screen

    Component {
        id: screenComponent
        ScreenView {}
    }

    // The bar's place: it slides between hidden and its full height. The bar
    // in it is made the first time it shows (the calculator hides it).
    Item {
        id: bar
        objectName: "navigationBar"
        readonly property bool transparent: navigation.screen.navigationBarTransparent
        // 1 shown, 0 hidden; in between while it slides.
        property real reveal: 0
        height: Theme.navigationBarHeight * reveal
        visible: reveal > 0
        clip: true
        z: 1
        anchors { top: parent.top; left: parent.left; right: parent.right }
        // What is not on screen is not in the accessibility tree either.
        Accessible.ignored: !visible
        onVisibleChanged: if (visible) toolBarLoader.active = true

        Loader {
            id: toolBarLoader
            anchors.fill: parent
            active: false
            // The bar reads the view around it: a loaded component cannot be
            // bound to this file's context (Qt 6.4 then refuses to make it),
            // so the linter is told the ids are meant.
            // qmllint disable unqualified
            sourceComponent: ToolBar {
                id: toolBar
                background: Rectangle { color: bar.transparent ? "transparent" : Theme.tertiaryBackground }
                // The tint reaches the back control through the palette, the size
                // through the font.
                palette.buttonText: Theme.resolve(navigation.screen.navigationBarTint)
                font.pixelSize: Theme.headlineSize

                ThemedText {
                    objectName: "navigationTitle"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 200)
                    elide: Text.ElideRight
                    text: navigation.screen.topViewController ? navigation.screen.topViewController.title : ""
                    color: Theme.resolve(navigation.screen.navigationBarTitleColor)
                    halo: Theme.resolve(navigation.screen.navigationBarTextHalo)
                    font.pixelSize: toolBar.font.pixelSize
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    Accessible.ignored: !bar.visible || text === ""
                }

                // At the leading edge.
                ToolButton {
                    id: backButton
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: qsTr("‹ Back")
                    Accessible.name: qsTr("Back")
                    contentItem: ThemedText {
                        text: backButton.text
                        font: backButton.font
                        color: backButton.palette.buttonText
                        halo: Theme.resolve(navigation.screen.navigationBarTextHalo)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    visible: navigation.screen.depth > 1
                    Accessible.ignored: !visible
                    onClicked: navigation.screen.goBack()
                }
            }
            // qmllint enable unqualified
        }

        NumberAnimation {
            id: barSlide
            target: bar
            property: "reveal"
            duration: 250
            easing.type: Easing.OutCubic
        }

        // The bar slides when the screen asks for an animated change and
        // jumps otherwise. Both flags are read here, in one handler: with
        // two bindings the animation would depend on which updated first.
        function follow(animated) {
            barSlide.stop()
            const to = navigation.screen.navigationBarHidden ? 0 : 1
            if (animated && to !== reveal) {
                barSlide.to = to
                barSlide.start()
            } else {
                reveal = to
            }
        }
    }

    StackView {
        id: stack
        anchors { top: bar.transparent ? parent.top : bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        focus: true
    }

    Connections {
        target: navigation.screen
        function onNavigationBarHiddenChanged() { bar.follow(navigation.screen.navigationBarAnimated) }
        function onPushed(s, animated) {
            stack.push(screenComponent, { screen: s }, animated ? StackView.PushTransition : StackView.Immediate)
        }
        function onPopped(animated) {
            stack.pop(animated ? StackView.PopTransition : StackView.Immediate)
        }
    }

    Component.onCompleted: {
        bar.follow(false)
        for (let i = 0; i < screen.depth; ++i)
            stack.push(screenComponent, { screen: screen.controllerAt(i) }, StackView.Immediate)
    }
}
