pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Corvella.Onboarding
import Corvella.Ui

// The onboarding pages: a horizontal pager of pictures, the page's title and
// description, the page dots and the button. Scrolling and taps go to the
// screen; the texts, the dots and the button come from it.
FocusScope {
    id: root

    required property Onboarding screen

    readonly property color ink: Theme.label
    readonly property color secondaryInk: Theme.secondaryLabel
    readonly property color accent: Theme.accent
    readonly property color dotIdle: Theme.separator

    // A focus scope: the page keeps where its keyboard was while another
    // page covers it, and gives it back when it shows again.
    focus: true

    // The page's ground.
    Rectangle {
        anchors.fill: parent
        color: Theme.groupedBackground
    }

    // The button has the keyboard wherever the view is hosted; the arrow
    // keys it leaves alone turn the pages, toward the page that lies that
    // way (the next one lies to the left in a right-to-left layout).
    Component.onCompleted: nextButton.forceActiveFocus()
    Keys.onLeftPressed: screen.swipe(pager.mirrored ? 1 : -1)
    Keys.onRightPressed: screen.swipe(pager.mirrored ? -1 : 1)

    ListView {
        id: pager
        objectName: "pager"

        // The picture takes what the texts and the button leave, so a short
        // window (or large text) shrinks the picture, never the words.
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            bottom: dots.top
            topMargin: 24
            bottomMargin: 16
        }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        cacheBuffer: width * 4
        model: root.screen.layoutReady ? root.screen.images : []

        delegate: Item {
            required property string modelData
            required property int index
            width: pager.width
            height: pager.height

            Image {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) - 32
                height: width
                source: "images/" + parent.modelData + ".svg"
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
                fillMode: Image.PreserveAspectFit
                smooth: true
                // The pages out of sight are decoded off the main thread.
                asynchronous: parent.index !== root.screen.scrollIndex
            }
        }

        // A right-to-left layout lays the pages out from the right: the
        // first page is the rightmost. The screen counts its offset
        // from the first page, along the reading direction.
        readonly property bool mirrored: effectiveLayoutDirection === Qt.RightToLeft
        function pageX(page) {
            return mirrored ? originX + (count - 1 - page) * width : originX + page * width
        }
        function report() {
            const offset = mirrored ? originX + (count - 1) * width - contentX : contentX - originX
            root.screen.pagerScrolled(offset, contentY - originY)
        }
        onContentXChanged: report()
        onWidthChanged: {
            root.screen.setViewportSize(width, height)
            // Stay on the current page when the window is resized.
            positionViewAtIndex(root.screen.scrollIndex, ListView.Beginning)
        }
        onHeightChanged: root.screen.setViewportSize(width, height)
        onCountChanged: {
            root.screen.setViewportSize(width, height)
            report()
        }

        NumberAnimation {
            id: scrollAnimation
            target: pager
            property: "contentX"
            duration: 300
            easing.type: Easing.InOutCubic
        }

        Connections {
            target: root.screen
            function onScrollToPageRequested(page, animated) {
                const x = pager.pageX(page)
                scrollAnimation.stop()
                if (animated) {
                    scrollAnimation.to = x
                    scrollAnimation.start()
                } else {
                    pager.contentX = x
                }
            }
        }
    }

    Row {
        id: dots
        objectName: "pageDots"
        anchors {
            bottom: texts.top
            bottomMargin: 28
            horizontalCenter: parent.horizontalCenter
        }
        spacing: 10

        Repeater {
            model: root.screen.pageCount
            Rectangle {
                required property int index
                readonly property bool current: index === root.screen.currentPage
                width: current ? 24 : 8
                height: 8
                radius: 4
                color: current ? root.accent : root.dotIdle
                Behavior on width { NumberAnimation { duration: 200 } }
                Behavior on color { ColorAnimation { duration: 200 } }
            }
        }
    }

    Column {
        id: texts
        anchors {
            bottom: nextButton.top
            bottomMargin: 24
            left: parent.left
            right: parent.right
            leftMargin: 28
            rightMargin: 28
        }
        // Room for the longest title and description, so the texts do not
        // move from page to page.
        height: Math.max(implicitHeight, Math.min(root.height * 0.3, 190))
        spacing: 12

        Text {
            objectName: "pageTitle"
            width: parent.width
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: root.screen.pageTitle
            color: root.ink
            font.pixelSize: Theme.titleSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Text {
            objectName: "pageDescription"
            width: parent.width
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            // Keep the description's own line break where its lines fit;
            // on a narrow window let the text flow instead of breaking twice.
            text: root.longestLine(root.screen.pageDescription) <= width
                  ? root.screen.pageDescription
                  : root.screen.pageDescription.replace("\n", " ")
            color: root.secondaryInk
            font: descriptionMetrics.font
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    FontMetrics {
        id: descriptionMetrics
        font.pixelSize: Theme.bodySize
    }

    function longestLine(text) {
        let longest = 0
        for (const line of text.split("\n"))
            longest = Math.max(longest, descriptionMetrics.advanceWidth(line))
        return longest
    }

    T.Button {
        id: nextButton
        objectName: "nextButton"
        anchors {
            bottom: parent.bottom
            left: parent.left
            right: parent.right
            margins: 28
            bottomMargin: 40
        }
        height: 54
        text: root.screen.buttonTitle
        enabled: root.screen.buttonEnabled
        opacity: root.screen.buttonAlpha
        focusPolicy: Qt.StrongFocus
        // Space is the button's own key; Return and Enter work as everywhere else.
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: root.screen.buttonTapped(1)

        contentItem: Text {
            text: nextButton.text
            color: Theme.overGradient
            font.pixelSize: Theme.headlineSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 16
            color: nextButton.down ? Qt.darker(root.accent, 1.2) : root.accent

            // The keyboard's focus ring, just outside the button.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -4
                radius: 20
                color: "transparent"
                border.width: 2
                border.color: root.accent
                visible: nextButton.visualFocus
            }
        }
    }

    // The spinner turns while the onboarding hands over to the calculator.
    Item {
        id: indicator
        objectName: "indicator"
        // Outside the button, so the button's half transparency does not fade it.
        anchors.centerIn: nextButton
        width: 26
        height: 26
        visible: root.screen.indicatorAnimating

        Repeater {
            model: 8
            Rectangle {
                required property int index
                x: indicator.width / 2 - width / 2 + Math.sin(index * Math.PI / 4) * 10
                y: indicator.height / 2 - height / 2 - Math.cos(index * Math.PI / 4) * 10
                width: 5
                height: 5
                radius: 2.5
                color: Theme.overGradient
                opacity: 0.25 + 0.75 * index / 7
            }
        }

        RotationAnimator on rotation {
            running: indicator.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
