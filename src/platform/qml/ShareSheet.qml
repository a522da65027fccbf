import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvella.Ui

// The share sheet: the text being shared and the three ways on. A bottom
// sheet on phones; on pads a 500 x 600 popover that hangs below the tapped
// button or the point given, kept inside the window (in its middle when
// there is neither).
Popup {
    id: sheet

    required property Presenter presenter
    readonly property bool pad: presenter.pad

    modal: true
    // The sheet holds the keyboard while it is open: Tab walks its buttons,
    // Escape closes it, and nothing reaches the screen under it.
    focus: true
    width: pad ? 500 : parent.width
    height: pad ? 600 : Math.min(parent.height * 0.7, column.implicitHeight + topPadding + bottomPadding)
    readonly property rect anchor: presenter.shareAnchor
    // A control or a single point (the side menu's); the null rectangle is none.
    readonly property bool anchored: pad && (anchor.width > 0 || anchor.height > 0 || anchor.x !== 0 || anchor.y !== 0)
    readonly property int margin: 8

    x: !pad ? 0
       : anchored ? Math.max(margin, Math.min(anchor.x + anchor.width / 2 - width / 2, parent.width - width - margin))
       : (parent.width - width) / 2
    y: !pad ? parent.height - height
       : anchored ? Math.max(margin, Math.min(anchor.y + anchor.height + margin, parent.height - height - margin))
       : (parent.height - height) / 2
    padding: Theme.spacing
    Overlay.modal: Rectangle { color: Theme.dimming }
    background: Rectangle { radius: 14; color: Theme.groupedBackground }
    // A screen reader meets the sheet by its title.
    Binding {
        target: sheet.contentItem.parent.Accessible
        property: "name"
        value: title.text
    }
    onClosed: {
        presenter.closeShare()
        // Nothing is left to save once the share is over.
        if (sheet.saveDialog)
            sheet.saveDialog.close()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        // A popup stands outside the window's content: it turns its own
        // layout round for a right-to-left language.
        LayoutMirroring.enabled: Theme.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 12
        Label {
            id: title
            text: qsTr("Share")
            font.pixelSize: Theme.titleSize
            font.bold: true
            color: Theme.label
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 180
            clip: true
            Label {
                width: sheet.availableWidth
                text: sheet.presenter.shareText
                wrapMode: Text.Wrap
                font.family: "monospace"
                color: Theme.secondaryLabel
            }
        }
        SheetButton {
            objectName: "shareCopy"
            prominent: true
            Layout.fillWidth: true
            text: qsTr("Copy")
            onClicked: sheet.presenter.copyShare()
        }
        SheetButton {
            id: saveButton
            objectName: "shareSave"
            Layout.fillWidth: true
            text: qsTr("Save as text file…")
            onClicked: sheet.showSaveDialog()
        }
        SheetButton {
            objectName: "shareMail"
            Layout.fillWidth: true
            text: qsTr("Send by e-mail")
            onClicked: sheet.presenter.mailShare()
        }
        SheetButton {
            Layout.fillWidth: true
            text: qsTr("Cancel")
            quiet: true
            onClicked: sheet.close()
        }
    }

    // The save dialog and its folder model are made the first time a text
    // is saved, and kept from then on.
    property SaveDialog saveDialog: null
    Component {
        id: saveDialogComponent
        SaveDialog { objectName: "saveDialog" }
    }
    function showSaveDialog() {
        if (!saveDialog)
            saveDialog = saveDialogComponent.createObject(sheet.contentItem, { presenter: sheet.presenter })
        saveDialog.show()
    }
    Connections {
        target: sheet.saveDialog
        // Back from the save dialog, the keyboard is on the button that opened it.
        function onClosed() {
            if (sheet.opened)
                saveButton.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
}
