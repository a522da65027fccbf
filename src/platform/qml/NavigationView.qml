import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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

    ToolBar {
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
        background: Rectangle { color: bar.transparent ? "transparent" : Theme.tertiaryBackground }
        // What is not on screen is not in the accessibility tree either.
        Accessible.ignored: !visible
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
            font.pixelSize: bar.font.pixelSize
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Accessible.ignored: !bar.visible || text === ""
        }

        RowLayout {
            anchors.fill: parent
            ToolButton {
                id: backButton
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
            Item { Layout.fillWidth: true }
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
