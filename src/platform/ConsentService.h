#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace corvella {

class ScreenController;

// User consent and tracking authorisation. Each completion carries an error
// description, or nothing on success.
class ConsentService
{
public:
    using Completion = std::function<void(const std::optional<QString> &error)>;

    virtual ~ConsentService() = default;

    virtual void requestConsentInfoUpdate(int debugGeography, Completion completion) = 0;
    virtual void loadAndPresentIfRequired(ScreenController *over, Completion completion) = 0;
    [[nodiscard]] virtual bool canRequestAds() const = 0;
    virtual void requestTrackingAuthorization() = 0;
};

} // namespace corvella
