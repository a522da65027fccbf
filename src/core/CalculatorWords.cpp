/*
 * Checks the calculator's text patterns and swaps a damaged one for its English default. Each
 * pattern is judged on its own, so one bad translation leaves the others in place.
 */
#include "core/CalculatorWords.h"

#include "core/TextPattern.h"

namespace corvella {

namespace {

void keepIfHolding(std::string &pattern, int places, const std::string &english)
{
    if (!textpattern::holdsPlaces(pattern, places))
        pattern = english;
}

} // namespace

CalculatorWords checkedWords(CalculatorWords words)
{
    const CalculatorWords english;
    keepIfHolding(words.tipLabel, 1, english.tipLabel);
    ReceiptWords &receipt = words.receipt;
    keepIfHolding(receipt.heading, 1, english.receipt.heading);
    keepIfHolding(receipt.subtotal, 1, english.receipt.subtotal);
    // The tip line needs both places: "Tip: %2" has lost %1 and becomes "%1: %2".
    keepIfHolding(receipt.tip, 2, english.receipt.tip);
    keepIfHolding(receipt.total, 1, english.receipt.total);
    keepIfHolding(receipt.people, 1, english.receipt.people);
    keepIfHolding(receipt.youPay, 1, english.receipt.youPay);
    keepIfHolding(receipt.closing, 0, english.receipt.closing);
    return words;
}

} // namespace corvella
