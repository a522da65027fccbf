#include "core/KeypadGate.h"

#include "core/LocaleServices.h"

namespace corvella::keypadgate {

namespace {

constexpr char32_t arabicIndicZero = U'\u0660';
constexpr char32_t extendedArabicIndicZero = U'\u06F0';
constexpr char32_t arabicDecimalSeparator = U'\u066B';

// The ASCII digit of `typed` when it is one of the ten digits from `zero` on.
std::optional<char16_t> digitFrom(char32_t zero, char32_t typed)
{
    if (typed < zero || typed > zero + 9)
        return std::nullopt;
    return static_cast<char16_t>(u'0' + (typed - zero));
}

} // namespace

std::optional<char16_t> pass(char32_t typed, const Locale &locale)
{
    for (const char32_t zero : { U'0', arabicIndicZero, extendedArabicIndicZero }) {
        if (const auto digit = digitFrom(zero, typed))
            return digit;
    }
    if (typed == U'.' || typed == arabicDecimalSeparator)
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
