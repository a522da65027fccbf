#pragma once

#include <string>

namespace corvella {

// The words of the texts a person reads that the core writes: the tip label
// and the receipt. The caller fills them in in the user's language (the
// screens through tr()); the defaults are the English texts, so a caller that
// sets nothing gets the English texts exactly.
//
// Each text is a pattern with places for the core's values ("%1", "%2", see
// TextPattern.h), so a translation may put a value first or anywhere else.
// The values themselves are written by the core: the percentage in the money
// locale's percent form and digits (localeservices::percentText), the
// receipt's numbers and the amounts with ASCII digits (a view shows the
// locale's digits in their place, see localeservices::localDigits). A pattern
// holds only the value's place, never a "%" of its own.
//
// The receipt's line structure stays in the core: its heading, an empty line,
// the five calculation lines, an empty line, the closing line and on the next
// line the store address.
struct ReceiptWords
{
    std::string heading = "Receipt | %1"; // %1: the date, in the locale's medium style
    std::string subtotal = "Subtotal: %1"; // %1: the amount as typed, with its symbol
    std::string tip = "%1: %2"; // %1: the tip label, %2: the tip's value (2.25)
    std::string total = "Total: %1"; // %1: the total bill as shown
    std::string people = "People: %1"; // %1: the number of persons (3.0)
    std::string youPay = "You Pay: %1"; // %1: the total per person as shown
    std::string closing = "Calculated using Corvella on the App Store:"; // no place: the address follows

    friend bool operator==(const ReceiptWords &, const ReceiptWords &) = default;
};

struct CalculatorWords
{
    // The tip label: exactly one place, the whole percentage with its sign
    // as the money locale writes it ("15%", "15\u00A0%", "\u0661\u0665\u066A\u061C"),
    // so "Tip - 15%", "Trinkgeld – 15\u00A0%".
    std::string tipLabel = "Tip - %1";
    ReceiptWords receipt;

    friend bool operator==(const CalculatorWords &, const CalculatorWords &) = default;
};

// The words with every pattern that does not hold each of its places exactly
// once (a place lost or doubled in translation) replaced by its English
// default, so no value ever drops out of a text or shows twice.
[[nodiscard]] CalculatorWords checkedWords(CalculatorWords words);

} // namespace corvella
