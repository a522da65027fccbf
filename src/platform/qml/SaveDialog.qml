pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Corvella.Ui

// The share sheet's "Save as text file…": a name, a folder and Save. It opens
// in the user's documents folder with a free name proposed and its base
// selected in the name field, so Return saves at once; it asks before a file
// is replaced, and when a write fails it says why in place and stays open
// with everything as it was. A file of its own, loaded on the first save, so
// that the folder model stays out of the start-up.
Popup {
    id: dialog

    property Presenter presenter
    readonly property bool pad: presenter ? presenter.pad : false
    // The folder shown and saved in, as a file: address.
    property url folder
    // Why the last Save wrote nothing; empty when there is nothing to say.
    property string problem: ""
    readonly property bool canSave: presenter !== null && presenter.textFileName(nameField.text) !== ""

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: pad ? Math.min(540, parent.width - 2 * Theme.spacing) : parent.width
    height: pad ? Math.min(640, parent.height - 2 * Theme.spacing) : parent.height - 48
    x: Math.round((parent.width - width) / 2)
    y: pad ? Math.round((parent.height - height) / 2) : parent.height - height
    padding: Theme.spacing
    Overlay.modal: Rectangle { color: Theme.dimming }
    // On a dark desktop the dimming darkens nothing: an edge shows where the dialog ends.
    background: Rectangle {
        radius: 14
        color: Theme.groupedBackground
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.separator
    }

    // A screen reader meets the dialog by its title.
    Binding {
        target: dialog.contentItem.parent.Accessible
        property: "name"
        value: title.text
    }

    // Opens in the documents folder with a name that is free there.
    function show() {
        problem = ""
        folder = presenter.saveFolder()
        nameField.text = presenter.proposedFileName(folder)
        open()
    }

    function save(replace) {
        if (!canSave)
            return
        const result = presenter.saveShare(folder, nameField.text, replace)
        if (result === SaveResult.Saved) {
            close()
        } else if (result === SaveResult.Exists) {
            replaceQuestion.fileName = presenter.textFileName(nameField.text)
            replaceQuestion.open()
        } else {
            problem = problemText(result)
        }
    }

    function problemText(result) {
        const name = presenter.textFileName(nameField.text)
        switch (result) {
        case SaveResult.IsFolder:
            //: %1 is the file name typed, as "Lunch.txt".
            return qsTr("A folder here is already called “%1”. Choose another name.").arg(name)
        case SaveResult.InvalidName:
            return qsTr("A file name can't contain “/”. Choose another name.")
        case SaveResult.NameTooLong:
            return qsTr("This name is too long for a file. Choose a shorter one.")
        case SaveResult.NoFolder:
            return qsTr("This folder is no longer there. Choose another one.")
        case SaveResult.FolderReadOnly:
            return qsTr("This folder is read-only. Choose another one.")
        default:
            //: Any other failure to write, a full disk for one; %1 is the file name, as "Lunch.txt".
            return qsTr("“%1” could not be saved here, and nothing was changed. Try another folder.").arg(name)
        }
    }

    function openFolder(address) {
        folder = address
        problem = ""
        entryList.currentIndex = 0
    }

    // The name field has the keyboard with the name before ".txt" selected,
    // so typing replaces it and Return keeps it.
    function selectBaseName() {
        nameField.forceActiveFocus(Qt.OtherFocusReason)
        const suffix = nameField.text.toLowerCase().lastIndexOf(".txt")
        nameField.select(0, suffix > 0 ? suffix : nameField.text.length)
    }

    onOpened: selectBaseName()

    FolderListModel {
        id: entries
        folder: dialog.folder
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
        sortCaseSensitive: false
        caseSensitive: false
        nameFilters: ["*.txt"]
    }

    // A folder: a tab over a body, in the accent colour.
    component FolderGlyph: Item {
        implicitWidth: 24
        implicitHeight: 20
        Rectangle { x: 1; y: 2; width: 9; height: 5; radius: 1.5; color: Theme.accent }
        Rectangle { x: 1; y: 4; width: 22; height: 15; radius: 3; color: Theme.accent }
    }

    // A text file: a page with lines.
    component FileGlyph: Item {
        implicitWidth: 24
        implicitHeight: 20
        Rectangle {
            x: 5; y: 0; width: 14; height: 19; radius: 2
            color: "transparent"
            border.width: 1.5
            border.color: Theme.secondaryLabel
            Column {
                x: 3; y: 5; spacing: 3
                Repeater {
                    model: 3
                    Rectangle { width: 8; height: 1.5; color: Theme.secondaryLabel }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        // A popup stands outside the window's content: it turns its own
        // layout round for a right-to-left language.
        LayoutMirroring.enabled: Theme.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 8
        // Return saves wherever the keyboard is, but for the controls that
        // answer it themselves (the folder list, Cancel, the parent button).
        Keys.onReturnPressed: dialog.save(false)
        Keys.onEnterPressed: dialog.save(false)

        Label {
            id: title
            text: qsTr("Save as Text File")
            font.pixelSize: Theme.titleSize
            font.bold: true
            color: Theme.label
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            // A long title (a long language, a narrow window) takes a second line.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Label {
            //: Above the field for the saved file's name.
            text: qsTr("Name")
            font.pixelSize: Theme.captionSize
            color: Theme.secondaryLabel
            Accessible.ignored: true
        }
        TextField {
            id: nameField
            objectName: "saveName"
            Layout.fillWidth: true
            implicitHeight: Theme.buttonHeight
            leftPadding: 12
            rightPadding: 12
            font.pixelSize: Theme.bodySize
            color: Theme.label
            selectionColor: Theme.accent
            selectedTextColor: Theme.accentText
            placeholderText: qsTr("Name of the file")
            placeholderTextColor: Theme.secondaryLabel
            selectByMouse: true
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Accessible.name: qsTr("File name")
            background: Rectangle {
                radius: Theme.cornerRadius
                color: Theme.tertiaryBackground
                border.width: nameField.activeFocus ? 2 : 1
                border.color: nameField.activeFocus ? Theme.accent : Theme.separator
            }
            onTextEdited: dialog.problem = ""
        }

        Label {
            //: Above the folder the file is saved in.
            text: qsTr("Folder")
            font.pixelSize: Theme.captionSize
            color: Theme.secondaryLabel
            Layout.topMargin: 4
            Accessible.ignored: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ToolButton {
                id: upButton
                objectName: "saveParentFolder"
                // Everywhere but at the root, from the folder itself: the model
                // names the enclosing folder only once it has read the folder.
                enabled: String(dialog.folder) !== "file:///"
                implicitWidth: Theme.buttonHeight
                implicitHeight: Theme.buttonHeight
                focusPolicy: Qt.StrongFocus
                text: Theme.rightToLeft ? "›" : "‹"
                //: The button that goes up to the folder that holds the one shown.
                Accessible.name: qsTr("Enclosing folder")
                contentItem: Text {
                    text: upButton.text
                    font.pixelSize: Theme.chevronSize
                    color: upButton.enabled ? Theme.accent : Theme.lightGray
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: Theme.cornerRadius
                    color: Theme.tertiaryBackground
                    opacity: upButton.down ? 0.7 : 1.0
                    border.width: upButton.visualFocus ? 2 : 0
                    border.color: Theme.accent
                }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: dialog.openFolder(entries.parentFolder)
            }
            Label {
                objectName: "saveFolderPath"
                Layout.fillWidth: true
                text: dialog.presenter ? dialog.presenter.folderPath(dialog.folder) : ""
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                color: Theme.label
                elide: Text.ElideMiddle
                Accessible.role: Accessible.StaticText
                //: What a screen reader says of the folder shown; %1 is its path, as "~/Documents".
                Accessible.name: qsTr("Saving in %1").arg(text)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.cornerRadius
            color: Theme.tertiaryBackground
            border.width: entryList.activeFocus ? 2 : 0
            border.color: Theme.accent
            clip: true

            ListView {
                id: entryList
                objectName: "saveFolderList"
                anchors.fill: parent
                anchors.margins: 2
                model: entries
                activeFocusOnTab: true
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Folders and text files")

                // A folder is entered; a file lends its name, to replace it.
                function activate(index) {
                    if (index < 0 || index >= entries.count)
                        return
                    if (entries.isFolder(index)) {
                        dialog.openFolder(entries.get(index, "fileUrl"))
                    } else {
                        nameField.text = entries.get(index, "fileName")
                        dialog.problem = ""
                        dialog.selectBaseName()
                    }
                }
                Keys.onReturnPressed: activate(currentIndex)
                Keys.onEnterPressed: activate(currentIndex)
                Keys.onSpacePressed: activate(currentIndex)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace && upButton.enabled) {
                        dialog.openFolder(entries.parentFolder)
                        event.accepted = true
                    }
                }

                delegate: ItemDelegate {
                    id: row
                    required property int index
                    required property string fileName
                    required property bool fileIsDir
                    width: ListView.view.width
                    height: Theme.buttonHeight
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.ListItem
                    Accessible.name: fileName
                    Accessible.description: fileIsDir ? qsTr("Folder") : qsTr("Text file")
                    Accessible.selected: ListView.isCurrentItem
                    background: Rectangle {
                        color: row.ListView.isCurrentItem && entryList.activeFocus
                               ? Theme.selectedFill
                               : row.down ? Theme.pressedFill : "transparent"
                        radius: Theme.cornerRadius - 2
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 48 }
                            height: 1
                            color: Theme.separator
                            visible: row.index < entries.count - 1
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        FolderGlyph {
                            Layout.leftMargin: 4
                            visible: row.fileIsDir
                        }
                        FileGlyph {
                            Layout.leftMargin: 4
                            visible: !row.fileIsDir
                        }
                        Text {
                            Layout.fillWidth: true
                            text: row.fileName
                            font.pixelSize: Theme.bodySize
                            color: row.fileIsDir ? Theme.label : Theme.secondaryLabel
                            elide: Text.ElideMiddle
                            verticalAlignment: Text.AlignVCenter
                        }
                        Text {
                            visible: row.fileIsDir
                            text: Theme.rightToLeft ? "‹" : "›"
                            font.pixelSize: Theme.titleSize
                            color: Theme.lightGray
                        }
                    }
                    onClicked: {
                        entryList.currentIndex = index
                        entryList.activate(index)
                    }
                }
            }

            Label {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacing
                visible: entries.status === FolderListModel.Ready && entries.count === 0
                text: qsTr("No folders or text files here")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Theme.captionSize
                color: Theme.secondaryLabel
            }
        }

        Label {
            objectName: "saveProblem"
            Layout.fillWidth: true
            visible: dialog.problem !== ""
            text: dialog.problem
            wrapMode: Text.Wrap
            font.pixelSize: Theme.captionSize
            color: Theme.destructive
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 12
            SheetButton {
                objectName: "saveCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Cancel")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: dialog.close()
            }
            SheetButton {
                objectName: "saveConfirm"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                prominent: true
                enabled: dialog.canSave
                opacity: enabled ? 1 : 0.5
                text: qsTr("Save")
                onClicked: dialog.save(false)
            }
        }
    }

    // Asked when the name is taken; the keyboard starts on Cancel, so a
    // second Return does not overwrite anything.
    AlertDialog {
        id: replaceQuestion
        objectName: "saveReplaceQuestion"
        property string fileName
        parent: dialog.Overlay.overlay
        //: %1 is the name of the file that is already there, as "Lunch.txt".
        title: qsTr("Replace “%1”?").arg(fileName)
        message: qsTr("A file with this name is already in this folder. Replacing it overwrites what it holds.")
        buttons: [{ title: qsTr("Cancel"), style: AlertStyle.Cancel }, { title: qsTr("Replace"), style: AlertStyle.Destructive }]
        onAnswered: index => {
            close()
            if (index === 1)
                dialog.save(true)
            else
                dialog.selectBaseName()
        }
    }
}
