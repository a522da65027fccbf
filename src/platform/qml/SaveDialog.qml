import QtQuick
import QtQuick.Dialogs

// The share sheet's "Save as text file…": where to write the shared text.
// A file of its own, loaded by address, so that the dialogs module stays out
// of the start-up.
FileDialog {
    property QtObject presenter

    fileMode: FileDialog.SaveFile
    defaultSuffix: "txt"
    nameFilters: [qsTr("Text files (*.txt)")]
    onAccepted: presenter.saveShare(selectedFile)
}
