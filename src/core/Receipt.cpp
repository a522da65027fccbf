#include "core/Receipt.h"

#include "core/LocaleServices.h"
#include "core/NumberText.h"
#include "core/TipCalculator.h"

#include <corvella/BuildConfig.h>

namespace corvella {

namespace {

constexpr std::string_view receiptTitle = "Receipt | ";
constexpr std::string_view subtotalLine = "\n\nSubtotal: ";
constexpr std::string_view tipSeparator = ": ";
constexpr std::string_view totalLine = "\nTotal: ";
constexpr std::string_view peopleLine = "\nPeople: ";
constexpr std::string_view youPayLine = "\nYou Pay: ";
constexpr std::string_view storeLine = "\n\nCalculated using Corvella on the App Store:\n";

} // namespace

std::optional<std::string> receiptText(const TipCalculator &calculator, std::chrono::year_month_day date,
                                       const Locale &dateLocale)
{
    const Locale moneyLocale = calculator.locale();
    const std::string &amountText = calculator.txtAmount();
    if (amountText == localeservices::currencySymbol(moneyLocale))
        return std::nullopt;

    const double amount = calculator.typedAmount();
    const double tipValue = (amount * calculator.doubleTip()) / 100.0;

    std::string text;
    text.append(receiptTitle).append(localeservices::mediumDate(dateLocale, date));
    text.append(subtotalLine).append(amountText);
    text.append("\n").append(calculator.lblTip()).append(tipSeparator).append(numbertext::shortest(tipValue));
    text.append(totalLine).append(calculator.lblTotalBill());
    text.append(peopleLine).append(numbertext::shortest(calculator.doublePerson()));
    text.append(youPayLine).append(calculator.lblTotalAmount());
    text.append(storeLine).append(build::storePageURL);
    return text;
}

} // namespace corvella
