#pragma once

#include "platform/ReviewPrompt.h"
#include "platform/ReviewQuota.h"

#include <QObject>
#include <QUrl>

namespace corvella {

class UrlOpener;

// The desktop's rating invitation: an in-app dialog (shown by the window's
// view on reviewRequested) whose Rate button opens the review page. Keeps
// the quota of ReviewQuota; a request over quota shows nothing.
class DialogReviewPrompt final : public QObject, public ReviewPrompt
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged FINAL)

public:
    DialogReviewPrompt(ReviewQuota quota, UrlOpener &opener, QUrl reviewPage, QObject *parent = nullptr);

    void requestReview() override;

    [[nodiscard]] bool isShowing() const { return m_showing; }
    Q_INVOKABLE void rate();
    Q_INVOKABLE void notNow();

Q_SIGNALS:
    void showingChanged();

private:
    void setShowing(bool showing);

    ReviewQuota m_quota;
    UrlOpener &m_opener;
    QUrl m_reviewPage;
    bool m_showing = false;
};

} // namespace corvella
