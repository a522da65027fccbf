import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvella.Ui
import Corvella.Home

// The calculator screen: the bill, the tip, the person strip and the two
// result cards with their rounding buttons. Every input goes to the
// controller; every text comes from it. Phones stack everything in one
// column; a pad puts the results beside the inputs.
Rectangle {
    id: root

    required property HomeVC controller

    readonly property bool twoColumns: controller.pad && width >= 700
    readonly property real margin: twoColumns ? 40 : 20
    readonly property var look: controller.cardLook
    // The theme's colours. Controls take theirs at once, the background, the
    // cards and the slider's track a moment later; roles of the plain look
    // follow the palette.
    readonly property QtObject themeLook: controller.look
    readonly property bool onGradient: !themeLook.label.semantic
    readonly property color labelColor: Theme.resolve(themeLook.label)
    readonly property color secondaryColor: onGradient ? labelColor : Theme.secondaryLabel
    readonly property color separatorColor: onGradient ? Qt.rgba(1, 1, 1, 0.35) : Theme.separator
    readonly property color accentColor: onGradient ? "white" : Theme.accent
    readonly property color buttonTint: Theme.resolve(themeLook.buttonTint)
    // Every text of the screen is a ThemedText with this halo.
    readonly property color textHalo: Theme.resolve(themeLook.textHalo)

    color: Theme.resolve(themeLook.background)
    focus: true

    function syncField() {
        if (amountField.text !== controller.txtAmount)
            amountField.text = controller.txtAmount
        amountField.cursorPosition = Math.min(controller.amountCursor, amountField.length)
    }

    Connections {
        target: root.controller
        function onTextsChanged() { root.syncField() }
        function onAmountCursorChanged() { root.syncField() }
        function onAmountCaretRequested(position) { amountField.cursorPosition = Math.min(position, amountField.length) }
        function onAmountFocusedChanged() {
            if (root.controller.amountFocused)
                amountField.forceActiveFocus()
            else if (amountField.activeFocus)
                root.forceActiveFocus()
        }
        function onEndEditingRequested() {
            // Also while the side menu has the keyboard: the field must not
            // get it back when the menu closes.
            if (amountField.activeFocus)
                root.forceActiveFocus()
            else if (amountField.focus)
                root.focus = true
        }
        function onSliderSet(value, animated) {
            sliderAnimation.stop()
            if (animated) {
                sliderAnimation.to = value
                sliderAnimation.start()
            } else {
                tipSlider.value = value
            }
        }
    }

    Component.onCompleted: {
        syncField()
        tipSlider.value = controller.sliderValue
        if (controller.amountFocused)
            amountField.forceActiveFocus()
    }

    GradientFill {
        anchors.fill: parent
        visible: root.themeLook.themed
        gradient: root.themeLook.gradient
    }

    // Whatever takes the keyboard is scrolled into view when the window is
    // too short for the whole screen.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { root.revealFocus() }
    }
    function revealFocus() {
        const item = root.Window.activeFocusItem
        if (!item || !scroller.interactive)
            return
        for (let up = item.parent; up; up = up.parent) {
            if (up !== scroller.contentItem)
                continue
            const box = item.mapToItem(scroller.contentItem, 0, 0, item.width, item.height)
            const margin = 12
            if (box.y - margin < scroller.contentY)
                scroller.contentY = Math.max(0, box.y - margin)
            else if (box.y + box.height + margin > scroller.contentY + scroller.height)
                scroller.contentY = Math.min(scroller.contentHeight - scroller.height,
                                             box.y + box.height + margin - scroller.height)
            return
        }
    }

    // ---- content ---------------------------------------------------------
    // Scrolls only when the window is too short for the whole screen.
    Flickable {
        id: scroller
        anchors { top: topBar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentWidth: width
        contentHeight: Math.max(height, body.naturalHeight)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height + 0.5
        clip: true
        // Drawn only: a screen reader has the elements themselves.
        ScrollIndicator.vertical: ScrollIndicator { Accessible.ignored: true }

        Item {
            id: body
            width: scroller.width
            height: scroller.contentHeight
            readonly property real topGap: root.twoColumns ? Math.max(24, (scroller.height - clearButton.height
                                                                      - clearButton.anchors.bottomMargin - 16
                                                                      - content.implicitHeight) / 2) : 4
            readonly property real naturalHeight: topGap + content.implicitHeight + 16 + clearButton.height
                                                  + clearButton.anchors.bottomMargin

        GridLayout {
            id: content
            anchors {
                top: parent.top
                left: parent.left
                right: parent.right
                bottom: clearButton.top
                topMargin: body.topGap
                leftMargin: root.margin
                rightMargin: root.margin
                bottomMargin: 16
            }
            columns: root.twoColumns ? 2 : 1
            columnSpacing: 40
            rowSpacing: 0

            // Inputs: bill, tip, persons.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 0

                Caption { text: qsTr("Bill") }

                // The amount field: always begins with the currency symbol.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 76

                    // The amount's width at the full size, to shrink a long one.
                    TextMetrics {
                        id: amountMetrics
                        font.pixelSize: 56
                        font.weight: Font.Bold
                        font.family: amountField.font.family
                        text: amountField.text
                    }

                    // The amount's halo. The field draws no outline of its
                    // own, so its text lies beneath it again as an outline
                    // alone, glyph under glyph, and follows a long amount as
                    // the field scrolls it (the caret's rectangle moves with
                    // every scroll). It is clipped where the field clips its
                    // glyphs across, and reaches past the field's box by the
                    // outline's width above and below.
                    Item {
                        anchors { fill: amountField; topMargin: -2; bottomMargin: -2 }
                        clip: true
                        visible: root.textHalo.a > 0
                        function firstGlyphX(caret) { return amountField.positionToRectangle(0).x }
                        ThemedText {
                            x: parent.firstGlyphX(amountField.cursorRectangle)
                            y: 2
                            text: amountField.text
                            font: amountField.font
                            color: "transparent"
                            halo: root.textHalo
                            Accessible.ignored: true
                        }
                    }

                    TextInput {
                        id: amountField
                        objectName: "amountField"
                        anchors { left: parent.left; right: clearField.left; verticalCenter: parent.verticalCenter }
                        anchors.rightMargin: 8
                        clip: true
                        color: Theme.resolve(root.themeLook.fieldText)
                        selectionColor: root.onGradient ? Qt.rgba(1, 1, 1, 0.35) : Theme.accent
                        selectedTextColor: "white"
                        selectByMouse: true
                        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        // Large, and smaller as a long amount would overflow.
                        font.pixelSize: {
                            const room = width - 4
                            const natural = amountMetrics.advanceWidth
                            return Math.max(24, Math.min(56, Math.floor(56 * room / Math.max(1, natural))))
                        }
                        font.weight: Font.Bold
                        cursorDelegate: Rectangle {
                            width: 3
                            radius: 1.5
                            color: root.accentColor
                            visible: amountField.activeFocus && amountField.selectionStart === amountField.selectionEnd
                            SequentialAnimation on opacity {
                                running: amountField.activeFocus
                                loops: Animation.Infinite
                                NumberAnimation { to: 1; duration: 0 }
                                PauseAnimation { duration: 550 }
                                NumberAnimation { to: 0; duration: 120 }
                                PauseAnimation { duration: 330 }
                                NumberAnimation { to: 1; duration: 120 }
                            }
                        }

                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Bill amount")

                        onActiveFocusChanged: {
                            root.controller.amountFocusMoved(activeFocus)
                            if (activeFocus)
                                root.controller.textFieldDidBeginEditing()
                        }
                        // Nothing reaches the field around the input filter: an
                        // input method's commit or anything else is put back.
                        onTextChanged: if (text !== root.controller.txtAmount) Qt.callLater(root.syncField)

                        Keys.priority: Keys.BeforeItem
                        Keys.onPressed: (event) => {
                            const c = root.controller
                            const start = selectionStart
                            const end = selectionEnd
                            if (event.matches(StandardKey.Paste)) {
                                c.pasteClipboard(start, end)
                            } else if (event.matches(StandardKey.Cut)) {
                                if (start !== end) {
                                    copy()
                                    c.deleteAmount(start, end, false)
                                }
                            } else if (event.matches(StandardKey.Undo) || event.matches(StandardKey.Redo)) {
                                // The field keeps no history of its own.
                            } else if (event.key === Qt.Key_Backspace) {
                                c.deleteAmount(start, end, false)
                            } else if (event.key === Qt.Key_Delete) {
                                c.deleteAmount(start, end, true)
                            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                                c.textFieldShouldReturn()
                            } else if (event.text.length > 0 && event.text.charCodeAt(0) >= 32
                                       && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))) {
                                c.typeAmount(start, end, event.text)
                            } else {
                                return // navigation, selection and copy stay with the field
                            }
                            event.accepted = true
                            root.syncField()
                        }

                        // The middle button would paste around the filter.
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.MiddleButton
                        }
                    }

                    // What an empty amount stands for, just after the symbol.
                    ThemedText {
                        halo: root.textHalo
                        x: amountField.x + amountField.contentWidth + 2
                        anchors.verticalCenter: amountField.verticalCenter
                        visible: root.controller.amountEmpty
                        text: "0.00"
                        color: root.secondaryColor
                        opacity: 0.55
                        font: amountField.font
                    }

                    // The field's own clear button: empties the amount, keeps tip and persons.
                    PlainButton {
                        id: clearField
                        objectName: "clearFieldButton"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 32
                        height: 32
                        readonly property bool shown: !root.controller.amountEmpty
                        opacity: shown ? 1 : 0
                        visible: opacity > 0
                        Behavior on opacity { NumberAnimation { duration: 150 } }
                        focusPolicy: shown ? Qt.TabFocus : Qt.NoFocus
                        text: qsTr("Clear amount")
                        Accessible.ignored: !shown
                        onClicked: {
                            root.controller.textFieldShouldClear()
                            root.syncField()
                        }

                        Rectangle {
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            radius: 11
                            color: Theme.resolve(root.themeLook.clearButtonTint)
                            opacity: clearField.pressed ? 0.6 : 1
                            border.width: clearField.activeFocus ? 2 : 0
                            border.color: Theme.accent
                            Repeater {
                                model: [45, -45]
                                Rectangle {
                                    required property int modelData
                                    anchors.centerIn: parent
                                    width: 10
                                    height: 2
                                    radius: 1
                                    rotation: modelData
                                    color: root.onGradient ? Theme.resolve(root.themeLook.background) : Theme.dark ? "#1C1C1E" : "#FFFFFF"
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: amountField.activeFocus ? 2 : 1
                    color: amountField.activeFocus ? root.accentColor : root.separatorColor
                    Behavior on color { ColorAnimation { duration: 150 } }
                }

                // Tip label and slider.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: root.twoColumns ? 32 : 22
                    ThemedText {
                        halo: root.textHalo
                        objectName: "lblTip"
                        Layout.fillWidth: true
                        text: root.controller.lblTip
                        color: root.labelColor
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    ThemedText {
                        halo: root.textHalo
                        text: qsTr("max %1%").arg(Math.round(root.controller.sliderMaximum * 100))
                        color: root.secondaryColor
                        font.pixelSize: 15
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr("Maximum tip %1%").arg(Math.round(root.controller.sliderMaximum * 100))
                    }
                }

                Slider {
                    id: tipSlider
                    objectName: "tipSlider"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.preferredHeight: 44
                    from: 0
                    to: root.controller.sliderMaximum
                    stepSize: 0
                    padding: 0
                    Accessible.name: qsTr("Tip percentage")
                    // Read by assistive technology as the slider's range.
                    readonly property real minimumValue: from
                    readonly property real maximumValue: to
                    onMoved: root.controller.tipSlider(value)
                    Keys.onLeftPressed: (event) => { value = root.controller.sliderStep(value, -1); moved() }
                    Keys.onRightPressed: (event) => { value = root.controller.sliderStep(value, 1); moved() }

                    NumberAnimation {
                        id: sliderAnimation
                        target: tipSlider
                        property: "value"
                        duration: 250
                        easing.type: Easing.OutCubic
                    }

                    background: Item {
                        x: tipSlider.leftPadding + 14
                        width: tipSlider.availableWidth - 28
                        height: tipSlider.height
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 6
                            radius: 3
                            color: root.onGradient ? Qt.rgba(1, 1, 1, 0.3) : Theme.dark ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0.47, 0.47, 0.5, 0.2)
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: tipSlider.visualPosition * parent.width
                            height: 6
                            radius: 3
                            color: Theme.resolve(root.themeLook.sliderTrack)
                        }
                    }
                    handle: Rectangle {
                        x: tipSlider.leftPadding + tipSlider.visualPosition * (tipSlider.availableWidth - width)
                        y: (tipSlider.height - height) / 2
                        width: 28
                        height: 28
                        radius: 14
                        color: "white"
                        border.width: tipSlider.activeFocus ? 2 : 0.5
                        border.color: tipSlider.activeFocus ? (root.onGradient ? Theme.resolve(root.themeLook.sliderTrack) : Theme.accent) : Qt.rgba(0, 0, 0, 0.12)
                        Rectangle {
                            z: -1
                            anchors.fill: parent
                            anchors.topMargin: 2
                            anchors.bottomMargin: -2
                            radius: 14
                            color: Qt.rgba(0, 0, 0, tipSlider.pressed ? 0.22 : 0.14)
                        }
                        scale: tipSlider.pressed ? 1.08 : 1
                        Behavior on scale { NumberAnimation { duration: 100 } }
                    }
                }

                // The person strip.
                Caption {
                    Layout.topMargin: root.twoColumns ? 28 : 14
                    text: qsTr("Split between")
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: root.controller.pad ? 110 : 86

                    // The resting place: a soft disc under the middle number.
                    Rectangle {
                        anchors.centerIn: parent
                        width: root.controller.pad ? 74 : 58
                        height: width
                        radius: width / 2
                        color: Theme.resolve(root.themeLook.cards)
                        // A ring while the strip has the keyboard.
                        border.width: carousel.activeFocus ? 2 : 1
                        border.color: carousel.activeFocus ? (root.themeLook.themed ? "white" : Theme.accent)
                                                           : root.separatorColor
                    }

                    PersonCarousel {
                        id: carousel
                        objectName: "personCarousel"
                        anchors.fill: parent
                        controller: root.controller
                        delegate: Component { PersonCell { halo: root.textHalo } }
                        Accessible.role: Accessible.Slider
                        Accessible.name: qsTr("Persons")
                        // Read by assistive technology as the slider's value.
                        readonly property int value: root.controller.persons
                        readonly property int minimumValue: 1
                        readonly property int maximumValue: count
                    }

                    // The strip fades out towards both edges.
                    EdgeFade {
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                        width: 36
                        z: 5
                        visible: !root.themeLook.themed
                        edge: Qt.LeftEdge
                        shade: root.color
                    }
                    EdgeFade {
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                        width: 36
                        z: 5
                        visible: !root.themeLook.themed
                        edge: Qt.RightEdge
                        shade: root.color
                    }
                }
                ThemedText {
                    halo: root.textHalo
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 2
                    text: root.controller.persons === 1 ? qsTr("person") : qsTr("persons")
                    color: root.secondaryColor
                    font.pixelSize: 13
                }

                Item { Layout.fillHeight: true; visible: root.twoColumns }
            }

            // Results.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: root.twoColumns ? 0 : 18
                spacing: root.twoColumns ? 24 : 16

                ResultCard {
                    objectName: "firstView"
                    Layout.fillWidth: true
                    leftCaption: qsTr("Tip")
                    rightCaption: qsTr("Total")
                    leftName: "lblTipAmount"
                    rightName: "lblTotalBill"
                    leftValue: root.controller.lblTipAmount
                    rightValue: root.controller.lblTotalBill
                    roundCaption: qsTr("Round total")
                    onRound: (direction) => root.controller.roundTotal(direction)
                }
                ResultCard {
                    objectName: "secondView"
                    Layout.fillWidth: true
                    leftCaption: qsTr("Tip per person")
                    rightCaption: qsTr("Total per person")
                    leftName: "lblTipPerson"
                    rightName: "lblTotalAmount"
                    leftValue: root.controller.lblTipPerson
                    rightValue: root.controller.lblTotalAmount
                    roundCaption: qsTr("Round share")
                    onRound: (direction) => root.controller.roundShare(direction)
                }
            }

            Item { Layout.fillHeight: true; visible: !root.twoColumns }
        }

        // ---- Clear -----------------------------------------------------------
        PlainButton {
            id: clearButton
            objectName: "clearButton"
            anchors {
                bottom: parent.bottom
                horizontalCenter: parent.horizontalCenter
                bottomMargin: root.twoColumns ? 40 : 24
            }
            width: root.twoColumns ? 360 : parent.width - 2 * root.margin
            height: 52
            text: qsTr("Clear")
            onClicked: root.controller.buttonTapped(HomeVC.Clear)

            Rectangle {
                anchors.fill: parent
                radius: 14
                // On a gradient the plate of the rounding buttons, so white reads on it.
                color: root.onGradient ? Qt.darker(Theme.resolve(root.themeLook.stepperBackground), clearButton.pressed ? 1.2 : 1)
                     : Theme.dark ? Qt.rgba(1, 1, 1, clearButton.pressed ? 0.2 : 0.12)
                                  : Qt.rgba(0.46, 0.46, 0.5, clearButton.pressed ? 0.24 : 0.12)
                border.width: clearButton.activeFocus ? 2 : 0
                border.color: root.accentColor
            }

            Row {
                anchors.centerIn: parent
                spacing: 8
                TintedIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: "icons/clear.svg"
                    color: root.buttonTint
                }
                ThemedText {
                    halo: root.textHalo
                    anchors.verticalCenter: parent.verticalCenter
                    text: clearButton.text
                    color: root.buttonTint
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
            }
        }
        }
    }

    // ---- top bar ---------------------------------------------------------
    // After the content in the source, so Tab reaches the bar's buttons after
    // the last control of the screen and comes back round to the amount.
    Item {
        id: topBar
        anchors { top: parent.top; left: parent.left; right: parent.right }
        anchors.leftMargin: root.margin - 10
        anchors.rightMargin: root.margin - 10
        height: 56

        IconButton {
            objectName: "menuButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            icon.source: "icons/menu.svg"
            icon.color: root.buttonTint
            backed: root.themeLook.themed
            text: qsTr("Menu")
            onClicked: root.controller.buttonTapped(HomeVC.Menu)
        }
        ThemedText {
            halo: root.textHalo
            anchors.centerIn: parent
            text: "Corvella"
            color: root.labelColor
            font.pixelSize: 18
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        IconButton {
            objectName: "shareButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            icon.source: "icons/share.svg"
            icon.color: root.buttonTint
            backed: root.themeLook.themed
            text: qsTr("Share receipt")
            opacity: root.controller.amountEmpty ? 0.35 : 1
            onClicked: root.controller.buttonTapped(HomeVC.Share, mapToItem(null, 0, 0, width, height))
        }
    }

    // ---- pieces ----------------------------------------------------------
    component Caption: ThemedText {
        halo: root.textHalo
        color: root.secondaryColor
        font.pixelSize: 13
        font.weight: Font.Medium
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.6
    }

    component ResultCard: Card {
        id: card
        property string leftCaption
        property string rightCaption
        property string leftName
        property string rightName
        property string leftValue
        property string rightValue
        property string roundCaption
        signal round(int direction)

        implicitHeight: cardColumn.implicitHeight + 36
        color: Theme.resolve(root.themeLook.cards)
        cornerRadius: root.look.cornerRadius
        shadowRadius: root.controller.cardsShadowed ? root.look.shadowRadius : 0
        shadowOpacity: root.controller.cardsShadowed ? root.look.shadowOpacity : 0
        shadowOffset: root.look.shadowOffset
        shadowColor: root.look.shadowColor

        ColumnLayout {
            id: cardColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 2
                    Caption { text: card.leftCaption }
                    Amount { objectName: card.leftName; caption: card.leftCaption; text: card.leftValue; big: false }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 2
                    Caption { Layout.alignment: Qt.AlignRight; text: card.rightCaption }
                    Amount {
                        objectName: card.rightName
                        caption: card.rightCaption
                        text: card.rightValue
                        big: true
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.preferredHeight: 1
                color: root.separatorColor
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 10
                ThemedText {
                    halo: root.textHalo
                    Layout.fillWidth: true
                    text: card.roundCaption
                    color: root.secondaryColor
                    font.pixelSize: 15
                }
                StepButton {
                    objectName: card.rightName + "Down"
                    look: root.themeLook
                    text: card.roundCaption + " " + qsTr("down")
                    // Nothing to round until an amount is typed.
                    opacity: root.controller.amountEmpty ? 0.45 : 1
                    onClicked: card.round(-1)
                }
                StepButton {
                    objectName: card.rightName + "Up"
                    increments: true
                    look: root.themeLook
                    text: card.roundCaption + " " + qsTr("up")
                    opacity: root.controller.amountEmpty ? 0.45 : 1
                    onClicked: card.round(1)
                }
            }
        }
    }

    // A result: read out with its caption, "Total per person: $38.33".
    component Amount: ThemedText {
        halo: root.textHalo
        property bool big
        property string caption
        Accessible.role: Accessible.StaticText
        Accessible.name: caption + ": " + text
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        color: root.labelColor
        font.pixelSize: big ? 32 : 28
        font.weight: big ? Font.Bold : Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideNone
    }
}
