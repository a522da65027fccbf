/*
 * Finds the numbered places of a pattern and either checks them or puts values into them. Both
 * public functions scan from left to right with the same place test and step over a place's digit,
 * so they agree on what counts as a place.
 */
#include "core/TextPattern.h"

#include <array>
#include <cstddef>

namespace corvella::textpattern {

namespace {

constexpr int maxPlace = 9;

// The place "%n" starting at `at`, or 0.
int placeAt(std::string_view pattern, std::size_t at)
{
    // A "%" at the very end is text; the length test keeps the digit read in range.
    if (pattern[at] != '%' || at + 1 >= pattern.size())
        return 0;
    const char digit = pattern[at + 1];
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

} // namespace

bool holdsPlaces(std::string_view pattern, int count)
{
    std::array<int, maxPlace + 1> seen {};
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (const int place = placeAt(pattern, at)) {
            ++seen[static_cast<std::size_t>(place)];
            ++at;
        }
    }
    // Running to 9 rather than to count also refuses a stray "%3" when count is 2.
    for (int place = 1; place <= maxPlace; ++place) {
        if (seen[static_cast<std::size_t>(place)] != (place <= count ? 1 : 0))
            return false;
    }
    return true;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string result;
    result.reserve(pattern.size() + 32);
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const int place = placeAt(pattern, at);
        if (place == 0 || static_cast<std::size_t>(place) > values.size()) {
            result.push_back(pattern[at]);
            continue;
        }
        result.append(*(values.begin() + (place - 1)));
        ++at;
    }
    return result;
}

} // namespace corvella::textpattern
