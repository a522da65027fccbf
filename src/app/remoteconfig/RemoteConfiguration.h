#pragma once

#include "app/remoteconfig/DocumentSource.h"
#include "app/remoteconfig/RemoteConfigConstants.h"
#include "platform/MainQueue.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace corvella {

class UpdatePromptHost;

// The launch-time check of the remote document: one fetch per launch under a
// guard. If no usable document arrives in time the guard ends the fetch and
// moves on to the calculator unless the window is already there or on the
// onboarding pages; a document that arrives in time may demand an update,
// which the user is asked to install. An empty document address switches
// the whole check off.
class RemoteConfiguration
{
public:
    struct Addresses
    {
        std::string document;
        std::string storePage;
    };

    // One fetch: the guard and the flag it raises when it has run.
    struct FetchState
    {
        bool completed = false;
        std::shared_ptr<WorkItem> guard;
    };

    RemoteConfiguration(MainQueue &mainQueue, DocumentSource &source, UpdatePromptHost &host, Addresses addresses,
        std::string appVersion, MainQueue::Seconds guardDelay = remoteconfig::guardDelay);

    // Starts the guard and the transfer; returns at once. Does nothing when
    // the document address is empty.
    void fetchRemoteConfig();
    // Main queue: decides on the update prompt unless the guard has already run.
    void handleRemoteConfig(const QJsonObject &document, const std::shared_ptr<FetchState> &state);
    void showUpdateAlert();
    void openStorePage();

    // The text of member `key`: a string's characters, a number's shortest
    // decimal text, "1"/"0" for true/false, `fallback` when absent.
    [[nodiscard]] static QString memberText(const QJsonObject &document, const QString &key, const QString &fallback);
    // True when strtod reads both texts whole (an infinity counts; NaN is
    // below nothing) and the running version is below the required one in
    // single precision.
    [[nodiscard]] static bool isBelow(const QString &runningVersion, const QString &requiredVersion);

private:
    void guardExpired(FetchState &state);

    MainQueue &m_mainQueue;
    DocumentSource &m_source;
    UpdatePromptHost &m_host;
    Addresses m_addresses;
    std::string m_appVersion;
    MainQueue::Seconds m_guardDelay;
    // Work still queued or in transfer when this object goes holds only a
    // weak reference to this token and then does nothing.
    std::shared_ptr<RemoteConfiguration *> m_self = std::make_shared<RemoteConfiguration *>(this);
};

} // namespace corvella
