import QtQuick
import Corvella.App
import Corvella.Ui

// The invitation to rate the app, answered through the review prompt.
AlertDialog {
    objectName: "reviewDialog"
    visible: AppShell.reviewPrompt.showing
    title: qsTr("Enjoying %1?").arg(AppShell.title)
    message: qsTr("Tap Rate to tell others what you think of it on its store page.")
    buttons: [{ title: qsTr("Not Now"), style: AlertStyle.Cancel }, { title: qsTr("Rate"), style: AlertStyle.Default }]
    onAnswered: index => index === 1 ? AppShell.reviewPrompt.rate() : AppShell.reviewPrompt.notNow()
}
