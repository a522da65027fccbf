import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A navigation stack: the model's screens in a StackView, with a bar and a
// back button unless the model hides the bar.
Item {
    id: navigation

    required property QtObject screen

    Component {
        id: screenComponent
        ScreenView {}
    }

    ToolBar {
        id: bar
        visible: !navigation.screen.navigationBarHidden
        height: visible ? implicitHeight : 0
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
    }

    StackView {
        id: stack
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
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
