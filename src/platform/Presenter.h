#pragma once

#include "platform/Alert.h"

#include <QRectF>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <functional>

namespace corvella {

// What the share sheet hands on: a text and, when there is one, an address.
struct ShareContent
{
    QString text;
    QUrl url;
    // The control the user tapped, or a point (zero size), in window
    // coordinates: a pad's popover hangs below it. The null rectangle at the
    // origin: the popover stands in the middle of the window.
    QRectF anchor;
    // The name a saved copy is offered under, without its ".txt"
    // ("Receipt 2026-12-16"); empty: a name of the presenter's own.
    QString fileName;
};

// Shows things over the window: alerts and the share sheet.
// The share sheet offers Copy, Save as text file and Send by e-mail; on a
// pad it is anchored to the screen as a 500 x 600 popover.
class Presenter
{
public:
    virtual ~Presenter() = default;

    virtual void presentAlert(const Alert &alert) = 0;
    // `finished` reports whether the user completed one of the offers.
    virtual void presentShareSheet(const ShareContent &content, std::function<void(bool completed)> finished = {}) = 0;
};

// The one button of a plain alert.
inline constexpr auto okTitle = QT_TRANSLATE_NOOP("Alert", "OK");

// A one-button "OK" alert whose button only closes it.
void showAlert(Presenter &presenter, const QString &title, const QString &message);

} // namespace corvella
