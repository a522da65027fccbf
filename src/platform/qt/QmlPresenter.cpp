/*
 * Holds the alerts and the one share that QML shows, and reports the user's answers back to the
 * callers. Alerts wait in a queue whose front is the visible one; answering it removes it and
 * brings up the next. A share stays current until it is copied, saved, mailed, closed or replaced,
 * and all of these end in finishShare, which calls the caller's callback. The QML side follows the
 * changed signals and reads the getters again.
 */
#include "platform/qt/QmlPresenter.h"

#include "platform/MailComposer.h"
#include "platform/Window.h"
#include "platform/qt/TextFileSaving.h"

#include <QClipboard>
#include <QGuiApplication>

namespace corvella {
QmlPresenter::QmlPresenter(MailComposer &mail, QObject *parent)
    : QObject(parent)
    , m_mail(mail)
{ }

void QmlPresenter::setLayoutWindow(const Window *window)
{
    if (window == m_layoutWindow)
        return;
    // Taken before the switch, so that padChanged goes out only when the new window gives a
    // different answer.
    const bool wasPad = isPad();
    // Otherwise the former window's width changes would still be announced as ours.
    if (m_layoutWindow)
        disconnect(m_layoutWindow, nullptr, this, nullptr);
    m_layoutWindow = window;
    if (window)
        connect(window, &Window::wideChanged, this, &QmlPresenter::padChanged);
    if (isPad() != wasPad)
        Q_EMIT padChanged();
}

bool QmlPresenter::isPad() const
{
    return m_layoutWindow && m_layoutWindow->isWide();
}

void QmlPresenter::presentAlert(const Alert &alert)
{
    m_alerts.push_back(alert);
    // Only the first alert in an empty queue changes what is shown; later ones wait for
    // answerAlert.
    if (m_alerts.size() == 1)
        Q_EMIT alertChanged();
}

QString QmlPresenter::alertTitle() const
{
    return m_alerts.empty() ? QString() : m_alerts.front().title;
}

QString QmlPresenter::alertMessage() const
{
    return m_alerts.empty() ? QString() : m_alerts.front().message;
}

QVariantList QmlPresenter::alertButtons() const
{
    if (m_alerts.empty())
        return {};
    QVariantList buttons;
    for (const auto &action : m_alerts.front().actions)
        buttons.append(QVariantMap {
            { QStringLiteral("title"), action.title }, { QStringLiteral("style"), static_cast<int>(action.style) } });
    return buttons;
}

void QmlPresenter::answerAlert(int index)
{
    if (m_alerts.empty())
        return;
    // Copied and removed before its handler runs, so the handler can present another alert without
    // disturbing the one being answered.
    const Alert answered = m_alerts.front();
    m_alerts.pop_front();
    Q_EMIT alertChanged();
    // An index outside the actions, such as -1, dismisses the alert without running a handler.
    if (index >= 0 && static_cast<std::size_t>(index) < answered.actions.size()) {
        const auto &handler = answered.actions[static_cast<std::size_t>(index)].handler;
        if (handler)
            handler();
    }
}

void QmlPresenter::presentShareSheet(const ShareContent &content, std::function<void(bool)> finished)
{
    // The earlier caller is told false before its callback is overwritten.
    if (m_share)
        finishShare(false);
    m_share = content;
    m_shareFinished = std::move(finished);
    Q_EMIT shareChanged();
}

QRectF QmlPresenter::shareAnchor() const
{
    return m_share ? m_share->anchor : QRectF();
}

QString QmlPresenter::shareText() const
{
    if (!m_share)
        return {};
    if (m_share->url.isEmpty())
        return m_share->text;
    return m_share->text.isEmpty() ? m_share->url.toString() : m_share->text + u'\n' + m_share->url.toString();
}

void QmlPresenter::copyShare()
{
    if (!m_share)
        return;
    if (auto *clipboard = QGuiApplication::clipboard())
        clipboard->setText(shareText());
    finishShare(true);
}

// The save dialog's helpers are members because QML calls them on the presenter.
QUrl QmlPresenter::saveFolder() const // NOLINT(readability-convert-member-functions-to-static)
{
    return QUrl::fromLocalFile(textfile::defaultFolder());
}

QString QmlPresenter::proposedFileName(const QUrl &folder) const
{
    //: The name a saved share is offered under when it brings none, before ".txt".
    const QString base = m_share && !m_share->fileName.isEmpty() ? m_share->fileName : tr("Shared text");
    return textfile::freeName(folder.toLocalFile(), base);
}

QString QmlPresenter::textFileName(const QString &typed) const // NOLINT(readability-convert-member-functions-to-static)
{
    return textfile::fileName(typed);
}

QString QmlPresenter::folderPath(const QUrl &folder) const // NOLINT(readability-convert-member-functions-to-static)
{
    return textfile::displayPath(folder.toLocalFile());
}

int QmlPresenter::saveShare(const QUrl &folder, const QString &name, bool replace)
{
    if (!m_share)
        return static_cast<int>(TextFileSave::Failed);
    const auto saved = textfile::write(folder.toLocalFile(), name, shareText().toUtf8(), replace);
    // On any other result the share stays current, so QML can try again with another name or with
    // `replace` set.
    if (saved == TextFileSave::Saved)
        finishShare(true);
    return static_cast<int>(saved);
}

void QmlPresenter::mailShare()
{
    if (!m_share)
        return;
    const bool sent = m_mail.compose(MailDraft { {}, {}, shareText(), false });
    // Unlike a save, a failed mail also ends the share, with false.
    finishShare(sent);
}

void QmlPresenter::closeShare()
{
    finishShare(false);
}

void QmlPresenter::finishShare(bool completed)
{
    if (!m_share)
        return;
    m_share.reset();
    // The callback is taken out and the share cleared before it is called, so it runs at most once
    // and may itself present a new share. A moved-from std::function has no specified content,
    // hence the explicit reset.
    auto finished = std::move(m_shareFinished);
    m_shareFinished = {};
    Q_EMIT shareChanged();
    if (finished)
        finished(completed);
}

} // namespace corvella
