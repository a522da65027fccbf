#pragma once

#include "platform/MailComposer.h"

#include <QString>

namespace corvella {

class SettingsStore;
struct PlatformServices;

// The feedback mail, from the menu's Help row and the home screen's "bugs"
// quick action alike: the app's version, the machine, the system version and
// the installation's identifier, addressed to the support team. Holds
// nothing of its own: create one, compose, drop it.
class FeedbackMail
{
public:
    // What the body reports, each on its own line.
    struct Details
    {
        QString appVersion;
        QString deviceModel;
        QString systemVersion;
        QString userId;
    };

    explicit FeedbackMail(const PlatformServices &services);

    // Hands the mail to the user's mail program; without one, the "Alert"
    // alert instead. The desktop may take a moment to say whether it has a
    // mail program; the window goes on meanwhile. However the mail program
    // ends (sent, saved, cancelled, failed), nothing more is shown.
    void compose() const;

    // The draft as it goes out; makes the installation's identifier on first use.
    [[nodiscard]] MailDraft draft() const;
    // Two empty lines, the app's name, then the four details; no line feed at the end.
    [[nodiscard]] static QString body(const Details &details);
    // A random UUID made the first time it is asked for and kept in the
    // settings store, so every later mail names the same installation.
    [[nodiscard]] static QString userIdentifier(SettingsStore &settings);

private:
    const PlatformServices &m_services;
};

} // namespace corvella
