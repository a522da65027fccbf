#pragma once

#include "core/Locale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvella {

// The number utilities the calculator and the receipt share: reading an amount
// back from any text the calculator writes, counting decimals, and writing the
// locale's currency text of an amount given in hundredths.
class Validation
{
public:
    // Reads the plain form ("$12.50") or the locale's own currency text
    // ("1.234,50 €", "-$1.35", "$1.500" in es_CL), whichever writes the text
    // again; a text neither form writes ("$12.", "$1,234.5") reads as the
    // symbol followed by a C-locale number, else in the locale's style; 0 for
    // anything else.
    [[nodiscard]] static double doubleFromCurrency(std::string_view text, const Locale &locale);

    // Decimals of the shortest text of x: 11.5 -> 1, 10.35 -> 2, 12.0 -> 0.
    // Values of 1e16 and more (and non-finite ones) have none.
    [[nodiscard]] static std::int64_t decimalCount(double x);

    // The locale currency text of text / 100, where text is a C-locale number
    // ("1234.0" gives $12.34); an empty text or one that is not a number gives
    // the text of 0. Nothing when the locale cannot format.
    [[nodiscard]] static std::optional<std::string> currencyFromCents(const Locale &locale, std::string_view text);
};

} // namespace corvella
