#pragma once

#include "core/Locale.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvella::localeservices {

// What the calculator needs from a locale, answered by ICU. Texts are UTF-8.
// Each call looks the locale's data up in a small per-thread cache, so asking
// again on every keystroke is cheap and never shares a formatter across threads.

// The generic currency sign, for a locale that has no currency of its own.
inline constexpr std::string_view genericCurrencySign = "\u00A4";

// The locale's currency symbol ("$", "kr.", "CHF"); the generic sign when it has none.
[[nodiscard]] std::string currencySymbol(const Locale &locale);

// The locale's decimal separator ("." or "," mostly).
[[nodiscard]] std::string decimalSeparator(const Locale &locale);

// The locale's own currency text of a value ("1.234,50 €", "$1,234.50");
// nothing when the value is not finite or ICU cannot format it.
[[nodiscard]] std::optional<std::string> formatCurrency(const Locale &locale, double value);

// Reads a whole currency text written with the locale's own symbols and
// pattern; nothing when any part of it is left over or it is not a number.
[[nodiscard]] std::optional<double> parseCurrency(const Locale &locale, std::string_view text);

// The text with its ASCII digits 0-9 written in the locale's own digits, those
// of ICU's default numbering system for it (Arabic-Indic in ar_SA, Extended
// Arabic-Indic in fa_IR, Devanagari in mr_IN); everything else, "." and the
// symbol included, is kept. The engine writes its texts with ASCII digits,
// and a view shows them through this. Each digit is one UTF-16 unit before
// and after, so every character keeps its position in UTF-16 units (a caret
// or a selection needs no mapping); where the locale's digits are Latin, or
// lie beyond the Basic Multilingual Plane (Chakma, Adlam: two units each),
// the text is returned unchanged.
[[nodiscard]] std::string localDigits(const Locale &locale, std::string_view text);

// The inverse, for text coming back from such a view: the locale's own digits
// as ASCII digits, everything else kept (digits of other scripts too).
[[nodiscard]] std::string asciiDigits(const Locale &locale, std::string_view text);

// A whole number as the locale writes it on a screen: its own digits (as
// localDigits gives them), no grouping and no sign but "-" (1000 stays 1000
// for a count the user reads next to other counts).
[[nodiscard]] std::string wholeNumber(const Locale &locale, std::int64_t value);

// A whole percentage in the locale's own percent form: its sign, where it
// stands and the space before it ("15%", "15\u00A0%" in de_DE, "%15" in
// tr_TR, "\u0661\u0665\u066A\u061C" in ar_EG), in the same digits as
// wholeNumber and localDigits give and without grouping. Translated texts
// keep only the number's place, so no "%" of theirs stands beside another form.
[[nodiscard]] std::string percentText(const Locale &locale, std::int64_t percentage);

// The medium date style of the locale ("Dec 15, 2026" for en_US), for a
// calendar date whatever the time zone.
[[nodiscard]] std::string mediumDate(const Locale &locale, std::chrono::year_month_day date);

// The same for a moment, taken in the process's time zone.
[[nodiscard]] std::string mediumDate(const Locale &locale, std::chrono::system_clock::time_point moment);

// Today in the process's time zone.
[[nodiscard]] std::chrono::year_month_day today();

} // namespace corvella::localeservices
