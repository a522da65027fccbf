/*
 * Reduces raw version text to something that can be shown. One function turns a free-form version
 * into a single decimal number, the other searches the text of an os-release file for its
 * VERSION_ID. They do not call each other and keep no state between calls. The blank and digit
 * helpers compare plain characters, so the C locale has no influence on the result.
 */
#include "support/SystemVersion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace corvella {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A value as the shell would read it: quotes removed, backslash escapes
// resolved inside double quotes, single quotes taken literally.
std::string unquoted(std::string_view value)
{
    std::string result;
    char quote = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == quote) {
            // A mark of the other kind inside quotes is ordinary text: "it's" in double quotes
            // keeps its apostrophe.
            quote = 0;
        } else if (c == '\\' && quote != '\'' && i + 1 < value.size()) {
            // Stepping past the escaped character here keeps an escaped quote from closing the
            // value. A backslash at the very end has nothing to escape and is kept as text.
            result += value[++i];
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

std::string reportedSystemVersion(std::string_view versionText)
{
    std::string_view text = versionText;
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    const bool startsWithNumber
        = !text.empty() && (isDigit(text.front()) || (text.size() > 1 && text.front() == '.' && isDigit(text[1])));
    // from_chars would also take a minus sign, "inf" or "nan", so the start is checked first: ".5"
    // goes on, "-1" and "nan" come back whole.
    if (!startsWithNumber)
        return std::string(versionText);

    float value = 0.0F;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || !std::isfinite(value))
        return std::string(versionText);

    // The largest finite float has 39 digits in fixed notation, so 64 characters leave room.
    std::array<char, 64> buffer {};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return std::string(versionText);
    std::string result(buffer.data(), written.ptr);
    if (result.find('.') == std::string::npos)
        result += ".0";
    return result;
}

std::optional<std::string> osReleaseVersionId(std::string_view content)
{
    constexpr std::string_view key = "VERSION_ID=";
    std::optional<std::string> found;
    while (!content.empty()) {
        const std::size_t newline = content.find('\n');
        const std::string_view line = trimmed(content.substr(0, newline));
        // A last line without a newline uses up the rest, which ends the loop.
        content.remove_prefix(newline == std::string_view::npos ? content.size() : newline + 1);
        if (line.starts_with(key)) {
            // The last assignment holds, as when the file is sourced.
            std::string value = unquoted(trimmed(line.substr(key.size())));
            // An empty assignment also replaces an earlier one: VERSION_ID=12 followed by
            // VERSION_ID= gives none.
            found = value.empty() ? std::nullopt : std::optional<std::string>(std::move(value));
        }
    }
    return found;
}

} // namespace corvella
