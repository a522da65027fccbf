/*
 * Turns single key presses into edits at the end of the calculator's amount field. Both functions
 * convert the field to UTF-16, so positions count code units, and let shouldChangeAmount decide.
 */
#include "core/Keystroke.h"

#include "core/KeypadGate.h"
#include "core/TipCalculator.h"
#include "core/Utf16.h"

namespace corvella {

Keystroke typeAtEnd(TipCalculator &calculator, char32_t key)
{
    const auto handed = keypadgate::pass(key, calculator.locale());
    if (!handed)
        return Keystroke::NotOnKeypad;
    const std::u16string field = utf16::fromUtf8(calculator.txtAmount());
    // A named local because the view passed below points at it.
    const char16_t replacement = *handed;
    return calculator.shouldChangeAmount(field, field.size(), 0, std::u16string_view(&replacement, 1))
        ? Keystroke::Accepted
        : Keystroke::Refused;
}

Keystroke deleteAtEnd(TipCalculator &calculator)
{
    const std::u16string field = utf16::fromUtf8(calculator.txtAmount());
    // Also keeps size() - 1 from wrapping round.
    if (field.empty())
        return Keystroke::Refused;
    return calculator.shouldChangeAmount(field, field.size() - 1, 1, {}) ? Keystroke::Accepted : Keystroke::Refused;
}

} // namespace corvella
