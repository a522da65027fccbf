import QtQuick
import Corvella.App
import Corvella.Ui

// The share sheet the presenter shows.
ShareSheet {
    objectName: "shareSheet"
    presenter: AppShell.presenter
    visible: AppShell.presenter.shareShown
}
