#pragma once

#include "core/Locale.h"

#include <chrono>
#include <optional>
#include <string>

namespace corvella {

class TipCalculator;

// The plain-text receipt the share button hands on: the calculation as the
// screen shows it, dated, ending with the app's store address, in the
// calculator's words (TipCalculator::setWords; English unless set). Nothing
// when no amount has been typed.
[[nodiscard]] std::optional<std::string> receiptText(
    const TipCalculator &calculator, std::chrono::year_month_day date, const Locale &dateLocale);

} // namespace corvella
