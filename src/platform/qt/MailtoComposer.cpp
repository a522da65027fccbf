/*
 * Builds a mailto: address from a draft and hands it to the URL opener, which also answers whether
 * mail can be sent.
 */
#include "platform/qt/MailtoComposer.h"

#include "platform/UrlOpener.h"

#include <QTextDocumentFragment>
#include <QUrlQuery>

namespace corvella {

void MailtoComposer::canSendMail(std::function<void(bool)> answer)
{
    m_opener.canOpenUrl(QUrl(QStringLiteral("mailto:")), std::move(answer));
}

QUrl MailtoComposer::mailtoUrl(const MailDraft &draft)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(draft.recipients.join(QLatin1Char(',')));
    // A mailto: body is plain text; an HTML draft goes as its text.
    const QString body = draft.isHtml ? QTextDocumentFragment::fromHtml(draft.body).toPlainText() : draft.body;
    QUrlQuery query;
    // Encoded beforehand because QUrlQuery would take a raw & as the start of the next item: "A &
    // B" goes in as A%20%26%20B.
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(draft.subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

bool MailtoComposer::compose(const MailDraft &draft)
{
    // True tells that the opener took the address, not that a mail was sent.
    return m_opener.openUrl(mailtoUrl(draft));
}

} // namespace corvella
