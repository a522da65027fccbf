#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace corvella {

class SettingsStore;

// How often the rating invitation may be shown: at most three times in any
// 365 days, and never again once the user rated. Kept in the settings store
// under keys of the desktop's own, beside the app's keys.
class ReviewQuota
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr int maxPrompts = 3;
    static constexpr std::chrono::hours window { 24 * 365 };
    static constexpr auto shownKey = "corvella.reviewPromptsShown"; // text: epoch seconds, comma-separated
    static constexpr auto ratedKey = "corvella.reviewRated"; // Boolean

    explicit ReviewQuota(SettingsStore &settings, Clock clock = std::chrono::system_clock::now);

    [[nodiscard]] bool mayShow() const;
    void recordShown();
    void recordRated();

private:
    [[nodiscard]] std::vector<std::int64_t> shownWithinWindow() const;

    SettingsStore &m_settings;
    Clock m_clock;
};

} // namespace corvella
