import QtQuick
import Corvella.App
import Corvella.Ui

// The alert the presenter shows, answered through it.
AlertDialog {
    objectName: "alert"
    visible: AppShell.presenter.alertShown
    title: AppShell.presenter.alertTitle
    message: AppShell.presenter.alertMessage
    buttons: AppShell.presenter.alertButtons
    onAnswered: index => AppShell.presenter.answerAlert(index)
}
