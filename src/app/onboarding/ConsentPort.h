#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace corvella {

// The consent and tracking services as the onboarding uses them. Each
// completion carries an error description, or nothing on success.
class ConsentPort
{
public:
    using Completion = std::function<void(const std::optional<QString> &error)>;

    struct RequestParameters
    {
        int debugGeography = 0;
    };

    virtual ~ConsentPort() = default;

    virtual void requestConsentInfoUpdate(const RequestParameters &parameters, Completion completion) = 0;
    // Loads the consent form and presents it from `presenter` when the service requires consent.
    virtual void loadAndPresentIfRequired(QObject *presenter, Completion completion) = 0;
    [[nodiscard]] virtual bool canRequestAds() const = 0;
    virtual void requestTrackingAuthorization() = 0;
};

} // namespace corvella
