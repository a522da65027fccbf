#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvella::numbertext {

// Number texts that never depend on the process locale: a Qt application sets
// the C library's locale from the environment, so printf and strtod would use
// "," under de_DE. These always write and read ".".

// The value with exactly `decimals` digits after ".", rounded from the exact
// double (ties to even), as "%.*f" does in the "C" locale.
[[nodiscard]] std::string fixed(double value, int decimals);

// The shortest decimal text that reads back as the same double, in fixed
// notation, with ".0" when whole: 1200.0, 2.25, 1.5525.
[[nodiscard]] std::string shortest(double value);

// Reads the whole text as strtod does in the "C" locale: no surrounding white
// space, nothing left over, and a finite result; nothing otherwise.
[[nodiscard]] std::optional<double> parseDouble(std::string_view text);

// The same, keeping what strtod gives beyond the finite: "inf", "infinity"
// and a magnitude past the largest double ("1e999") as infinities, "nan" as NaN.
[[nodiscard]] std::optional<double> parseStrtod(std::string_view text);

} // namespace corvella::numbertext
