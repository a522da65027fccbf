/*
 * Decides from stored timestamps whether another rating invitation fits the quota. Reading parses
 * the stored text and filters out old entries; recording writes that filtered list back with the
 * current time added, so the text stays short. The rated flag overrules the count.
 */
#include "platform/ReviewQuota.h"

#include "core/SettingsStore.h"

#include <charconv>
#include <sstream>

namespace corvella {
namespace {

std::int64_t epochSeconds(std::chrono::system_clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

} // namespace

ReviewQuota::ReviewQuota(SettingsStore &settings, Clock clock)
    : m_settings(settings)
    , m_clock(std::move(clock))
{ }

std::vector<std::int64_t> ReviewQuota::shownWithinWindow() const
{
    std::vector<std::int64_t> result;
    const std::string text = m_settings.stringForKey(shownKey).value_or(std::string {});
    const std::int64_t now = epochSeconds(m_clock());
    const std::int64_t windowSeconds = std::chrono::duration_cast<std::chrono::seconds>(window).count();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        // from_chars must consume the whole entry: "12x" stops early and counts as damaged.
        std::int64_t shown = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, shown);
        // A damaged entry counts as shown now: the quota errs on the quiet side.
        if (ec != std::errc {} || ptr != text.data() + end)
            shown = now;
        // An entry exactly 365 days (31,536,000 s) old has left the window; one dated in the
        // future has a negative age and still counts.
        if (now - shown < windowSeconds)
            result.push_back(shown);
        // Steps over the comma: in "100,200" the first entry ends at 3 and the next starts at 4.
        start = end + 1;
    }
    return result;
}

bool ReviewQuota::mayShow() const
{
    if (m_settings.boolForKey(ratedKey))
        return false;
    return shownWithinWindow().size() < static_cast<std::size_t>(maxPrompts);
}

void ReviewQuota::recordShown()
{
    std::vector<std::int64_t> shown = shownWithinWindow();
    shown.push_back(epochSeconds(m_clock()));
    std::ostringstream text;
    for (std::size_t i = 0; i < shown.size(); ++i)
        text << (i ? "," : "") << shown[i];
    m_settings.setValue(text.str(), shownKey);
}

void ReviewQuota::recordRated()
{
    m_settings.setBool(true, ratedKey);
}

} // namespace corvella
