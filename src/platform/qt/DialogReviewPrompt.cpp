/*
 * Shows the rating invitation while the quota allows it and opens the review page when the user
 * agrees; the view follows through showingChanged.
 */
#include "platform/qt/DialogReviewPrompt.h"

#include "platform/UrlOpener.h"

namespace corvella {

DialogReviewPrompt::DialogReviewPrompt(ReviewQuota quota, UrlOpener &opener, QUrl reviewPage, QObject *parent)
    : QObject(parent)
    , m_quota(std::move(quota))
    , m_opener(opener)
    , m_reviewPage(std::move(reviewPage))
{ }

void DialogReviewPrompt::requestReview()
{
    if (m_showing || !m_quota.mayShow())
        return;
    // Recorded when shown, whatever the answer, so notNow() has nothing left to record.
    m_quota.recordShown();
    setShowing(true);
}

void DialogReviewPrompt::rate()
{
    m_quota.recordRated();
    setShowing(false);
    m_opener.openUrl(m_reviewPage);
}

void DialogReviewPrompt::notNow()
{
    setShowing(false);
}

void DialogReviewPrompt::setShowing(bool showing)
{
    if (m_showing == showing)
        return;
    m_showing = showing;
    Q_EMIT showingChanged();
}

} // namespace corvella
