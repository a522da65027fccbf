import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A navigation stack: the model's screens in a StackView, with a bar and a
// back button unless the model hides the bar. The bar shows the top screen's
// title in the colours the model gives it; a transparent bar lies over the
// screens, whose own backgrounds then run under it.
Item {
    id: navigation

    required property QtObject screen

    Component {
        id: screenComponent
        ScreenView {}
    }

    ToolBar {
        id: bar
        readonly property bool transparent: navigation.screen.navigationBarTransparent
        visible: !navigation.screen.navigationBarHidden
        height: visible ? Theme.navigationBarHeight : 0
        z: 1
        anchors { top: parent.top; left: parent.left; right: parent.right }
        background: Rectangle { color: bar.transparent ? "transparent" : Theme.tertiaryBackground }
        // The tint reaches the back control through the palette, the size
        // through the font.
        palette.buttonText: Theme.resolve(navigation.screen.navigationBarTint)
        font.pixelSize: 17

        Label {
            objectName: "navigationTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 200)
            elide: Text.ElideRight
            text: navigation.screen.topViewController ? navigation.screen.topViewController.title : ""
            color: Theme.resolve(navigation.screen.navigationBarTitleColor)
            font.weight: Font.DemiBold
        }

        RowLayout {
            anchors.fill: parent
            ToolButton {
                text: qsTr("‹ Back")
                visible: navigation.screen.depth > 1
                onClicked: navigation.screen.goBack()
            }
            Item { Layout.fillWidth: true }
        }
    }

    StackView {
        id: stack
        anchors { top: bar.transparent ? parent.top : bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        focus: true
    }

    Connections {
        target: navigation.screen
        function onPushed(s, animated) {
            stack.push(screenComponent, { screen: s }, animated ? StackView.PushTransition : StackView.Immediate)
        }
        function onPopped(animated) {
            stack.pop(animated ? StackView.PopTransition : StackView.Immediate)
        }
    }

    Component.onCompleted: {
        for (let i = 0; i < screen.depth; ++i)
            stack.push(screenComponent, { screen: screen.controllerAt(i) }, StackView.Immediate)
    }
}
