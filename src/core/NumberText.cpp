#include "core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
// POSIX newlocale and the glibc strtod_l are declared in the C headers.
#include <locale.h> // NOLINT(modernize-deprecated-headers)
#include <stdlib.h> // NOLINT(modernize-deprecated-headers)

namespace corvella::numbertext {

namespace {

locale_t cLocale()
{
    // Created once and kept for the life of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t {});
    return locale;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string fixed(double value, int decimals)
{
    // Enough for the longest fixed text of a double (309 integer digits).
    std::array<char, 512> buffer {};
    auto [end, error]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (error != std::errc {})
        return {};
    return { buffer.data(), end };
}

std::string shortest(double value)
{
    std::array<char, 512> buffer {};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc {})
        return {};
    std::string text(buffer.data(), end);
    if (std::isfinite(value) && text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::optional<double> parseStrtod(std::string_view text)
{
    if (text.empty() || isSpace(text.front()) || isSpace(text.back()))
        return std::nullopt;
    const std::string copy(text); // strtod needs a terminated string
    char *end = nullptr;
    const double value = strtod_l(copy.c_str(), &end, cLocale());
    if (end != copy.c_str() + copy.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseDouble(std::string_view text)
{
    const std::optional<double> value = parseStrtod(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace corvella::numbertext
