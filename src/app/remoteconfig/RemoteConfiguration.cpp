#include "app/remoteconfig/RemoteConfiguration.h"

#include "app/remoteconfig/UpdatePromptHost.h"
#include "core/NumberText.h"
#include "platform/Alert.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QUrl>

#include <cmath>
#include <limits>

namespace corvella {

Q_LOGGING_CATEGORY(lcRemoteConfig, "corvella.remoteconfig")

namespace {

// Only a complete https address is fetched or opened.
[[nodiscard]] std::optional<QUrl> httpsUrl(const std::string &address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

// Rounds to single precision; out-of-range values become infinities instead
// of an undefined conversion.
[[nodiscard]] float toSingle(double value)
{
    constexpr auto largest = static_cast<double>(std::numeric_limits<float>::max());
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace

RemoteConfiguration::RemoteConfiguration(MainQueue &mainQueue, DocumentSource &source, UpdatePromptHost &host,
    Addresses addresses, std::string appVersion, MainQueue::Seconds guardDelay)
    : m_mainQueue(mainQueue)
    , m_source(source)
    , m_host(host)
    , m_addresses(std::move(addresses))
    , m_appVersion(std::move(appVersion))
    , m_guardDelay(guardDelay)
{ }

void RemoteConfiguration::fetchRemoteConfig()
{
    // A build without an address never calls out, and has nothing to wait for.
    if (m_addresses.document.empty()) {
        qCDebug(lcRemoteConfig) << "no document address: the fetch is off";
        return;
    }
    auto state = std::make_shared<FetchState>();
    const std::weak_ptr<RemoteConfiguration *> self = m_self;
    state->guard = m_mainQueue.asyncAfter(m_guardDelay, [self, state] {
        if (const auto alive = self.lock())
            (*alive)->guardExpired(*state);
    });

    const std::optional<QUrl> url = httpsUrl(m_addresses.document);
    if (!url) {
        qCDebug(lcRemoteConfig) << "Error:" << remoteconfig::invalidURLDomain << remoteconfig::invalidURLCode;
        return;
    }
    MainQueue &mainQueue = m_mainQueue;
    m_source.fetchDocument(*url, [self, state, &mainQueue](const DocumentSource::Result &result) {
        if (const auto *document = std::get_if<QJsonObject>(&result)) {
            mainQueue.async([self, state, document = *document] {
                if (const auto alive = self.lock())
                    (*alive)->handleRemoteConfig(document, state);
            });
            return;
        }
        const auto &error = std::get<NetworkError>(result);
        qCDebug(lcRemoteConfig) << "Error:" << error.domain.c_str() << error.code << error.description.c_str();
    });
}

void RemoteConfiguration::guardExpired(FetchState &state)
{
    state.completed = true;
    // A returning user already has the calculator in front, possibly with an
    // amount half typed: rebuilding it would throw that away. A new user
    // reading the onboarding pages gets there from the last page; pulling
    // them away mid-read would lose the introduction for good.
    if (m_host.isOnTheWayToCalculator())
        return;
    m_host.showCalculator();
}

void RemoteConfiguration::handleRemoteConfig(const QJsonObject &document, const std::shared_ptr<FetchState> &state)
{
    if (state->completed)
        return;
    if (state->guard)
        state->guard->cancel();

    const QString forceUpdate = memberText(
        document, QLatin1String(remoteconfig::forceUpdateKey), QLatin1String(remoteconfig::forceUpdateFallback));
    const QString required = memberText(
        document, QLatin1String(remoteconfig::iosVersionKey), QLatin1String(remoteconfig::iosVersionFallback));
    const bool outdated = isBelow(QString::fromStdString(m_appVersion), required);
    if (forceUpdate == QLatin1String(remoteconfig::forceUpdateDemanded) && outdated)
        showUpdateAlert();
}

void RemoteConfiguration::showUpdateAlert()
{
    // One button, in the cancel style: it closes the prompt as it opens the store page.
    const Alert alert { QCoreApplication::translate("UpdatePrompt", remoteconfig::updateAlertTitle),
        QCoreApplication::translate("UpdatePrompt", remoteconfig::updateAlertMessage),
        { AlertAction { QCoreApplication::translate("UpdatePrompt", remoteconfig::updateActionTitle),
            AlertAction::Style::Cancel, [this] { openStorePage(); } } } };
    if (!m_host.presentOnTopMost(alert))
        qCDebug(lcRemoteConfig) << "No screen to present the update prompt on";
}

void RemoteConfiguration::openStorePage()
{
    const std::optional<QUrl> url = httpsUrl(m_addresses.storePage);
    if (!url)
        return;
    m_host.openUrl(*url);
}

QString RemoteConfiguration::memberText(const QJsonObject &document, const QString &key, const QString &fallback)
{
    const auto member = document.constFind(key);
    if (member == document.constEnd())
        return fallback;
    const QJsonValue value = *member;
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        std::string text = numbertext::shortest(value.toDouble());
        // A whole number reads as "2", not "2.0".
        if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
            text.resize(text.size() - 2);
        return QString::fromStdString(text);
    }
    case QJsonValue::Bool:
        return QLatin1String(value.toBool() ? remoteconfig::trueText : remoteconfig::falseText);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QLatin1String(remoteconfig::nullText);
}

bool RemoteConfiguration::isBelow(const QString &runningVersion, const QString &requiredVersion)
{
    // Both readings come first: a version that is not one decimal number
    // (1.2.3, x.x) leaves nothing to compare, so there is no prompt. strtod's
    // own reading counts whole: "inf" and "1e999" are infinities like "1e39"
    // in single precision, and NaN compares below nothing.
    const std::optional<double> required = numbertext::parseStrtod(requiredVersion.toStdString());
    const std::optional<double> running = numbertext::parseStrtod(runningVersion.toStdString());
    if (!required || !running)
        return false;
    return toSingle(*running) < toSingle(*required);
}

} // namespace corvella
