#include "core/KeypadGate.h"

#include "core/LocaleServices.h"

namespace corvella::keypadgate {

std::optional<char16_t> pass(char32_t typed, const Locale &locale)
{
    if (typed >= U'0' && typed <= U'9')
        return static_cast<char16_t>(typed);
    if (typed == U'.')
        return u'.';
    if (typed == U',' && localeservices::decimalSeparator(locale) == ",")
        return u'.';
    return std::nullopt;
}

std::optional<std::u16string> pass(std::u16string_view typed, const Locale &locale)
{
    std::u16string result;
    result.reserve(typed.size());
    for (const char16_t unit : typed) {
        // Surrogates are never keypad characters, so a unit-wise check suffices.
        const auto handed = pass(static_cast<char32_t>(unit), locale);
        if (!handed)
            return std::nullopt;
        result.push_back(*handed);
    }
    return result;
}

} // namespace corvella::keypadgate
