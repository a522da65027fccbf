import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A navigation stack: the model's screens in a StackView, with a bar and a
// back button that slide away when the model hides the bar (animated when
// it asks for it).
Item {
    id: navigation

    required property QtObject screen

    Component {
        id: screenComponent
        ScreenView {}
    }

    ToolBar {
        id: bar
        objectName: "navigationBar"
        // 1 shown, 0 hidden; in between while it slides.
        property real reveal: 0
        height: implicitHeight * reveal
        visible: reveal > 0
        clip: true
        anchors { top: parent.top; left: parent.left; right: parent.right }
        background: Rectangle { color: Theme.tertiaryBackground }
        // What is not on screen is not in the accessibility tree either.
        Accessible.ignored: !visible

        RowLayout {
            anchors.fill: parent
            ToolButton {
                text: qsTr("‹ Back")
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
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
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
