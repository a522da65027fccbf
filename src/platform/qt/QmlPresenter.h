#pragma once

#include "platform/Presenter.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantList>

#include <deque>

namespace corvella {

class MailComposer;
class Window;

// Alerts and the share sheet, shown by the window's QML: the view draws
// `alert` and `share` and answers through the
// invokable methods. Alerts queue up; one is shown at a time.
class QmlPresenter final : public QObject, public Presenter
{
    Q_OBJECT
    // The alert on show, if any: its texts and its buttons.
    Q_PROPERTY(bool alertShown READ isAlertShown NOTIFY alertChanged FINAL)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged FINAL)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged FINAL)
    Q_PROPERTY(QVariantList alertButtons READ alertButtons NOTIFY alertChanged FINAL)
    // The share on show, if any: the text shared (with its address) and the
    // control a pad's popover hangs from.
    Q_PROPERTY(bool shareShown READ isShareShown NOTIFY shareChanged FINAL)
    Q_PROPERTY(QString shareText READ shareText NOTIFY shareChanged FINAL)
    Q_PROPERTY(QRectF shareAnchor READ shareAnchor NOTIFY shareChanged FINAL)
    // The window is wide enough for the pad layout: the share sheet is a
    // popover there. Follows the window as it is resized.
    Q_PROPERTY(bool pad READ isPad NOTIFY padChanged FINAL)

public:
    // The popover a pad anchors the share sheet in.
    static constexpr double popoverWidth = 500;
    static constexpr double popoverHeight = 600;

    explicit QmlPresenter(MailComposer &mail, QObject *parent = nullptr);

    // The window whose width chooses the phone's or the pad's sheets.
    void setLayoutWindow(const Window *window);

    void presentAlert(const Alert &alert) override;
    void presentShareSheet(const ShareContent &content, std::function<void(bool completed)> finished) override;

    [[nodiscard]] bool isAlertShown() const { return !m_alerts.empty(); }
    [[nodiscard]] QString alertTitle() const;
    [[nodiscard]] QString alertMessage() const;
    // [{title, style: an AlertAction::Style (AlertStyle in QML)}], empty when none.
    [[nodiscard]] QVariantList alertButtons() const;
    [[nodiscard]] bool isShareShown() const { return m_share.has_value(); }
    // The text, then the address on a line of its own; empty when the sheet is closed.
    [[nodiscard]] QString shareText() const;
    [[nodiscard]] QRectF shareAnchor() const;
    [[nodiscard]] bool isPad() const;

    Q_INVOKABLE void answerAlert(int index);
    Q_INVOKABLE void copyShare();
    // The save dialog's questions: where it opens, the free name it proposes
    // there, the file a typed name stands for, a folder as a person reads it.
    Q_INVOKABLE [[nodiscard]] QUrl saveFolder() const;
    Q_INVOKABLE [[nodiscard]] QString proposedFileName(const QUrl &folder) const;
    Q_INVOKABLE [[nodiscard]] QString textFileName(const QString &typed) const;
    Q_INVOKABLE [[nodiscard]] QString folderPath(const QUrl &folder) const;
    // Writes the shared text as `name` in `folder` and finishes the share when
    // it is saved; a TextFileSave, of which only Saved changed anything.
    Q_INVOKABLE int saveShare(const QUrl &folder, const QString &name, bool replace);
    Q_INVOKABLE void mailShare();
    Q_INVOKABLE void closeShare();

Q_SIGNALS:
    void padChanged();
    void alertChanged();
    void shareChanged();

private:
    void finishShare(bool completed);

    MailComposer &m_mail;
    QPointer<const Window> m_layoutWindow;
    std::deque<Alert> m_alerts;
    std::optional<ShareContent> m_share;
    std::function<void(bool)> m_shareFinished;
};

} // namespace corvella
