#pragma once

#include "core/CalculatorWords.h"

namespace corvella {

// The calculator's words (the tip label and the receipt) in the language of
// the installed translation, English without one.
[[nodiscard]] CalculatorWords calculatorWordsInLanguage();

} // namespace corvella
