#pragma once

#include <cstdint>

namespace corvella {

class TipCalculator;

// One key pressed on the amount keypad with the cursor at the end of the field,
// as the command-line tool types an amount (and the benchmark measures it).
enum class Keystroke : std::uint8_t {
    Accepted, // the field took the character
    Refused, // the input filter refused the edit; the field may have gained its symbol
    NotOnKeypad, // the keypad has no such key; nothing happened
};

[[nodiscard]] Keystroke typeAtEnd(TipCalculator &calculator, char32_t key);

// Deletes the last UTF-16 unit of the field, as the keypad's delete key does
// for the keypad's own characters.
[[nodiscard]] Keystroke deleteAtEnd(TipCalculator &calculator);

} // namespace corvella
