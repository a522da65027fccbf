/*
 * Puts together the receipt by filling the calculator's word patterns line by line. Amounts come
 * from the calculator and follow its locale, while the date is written in a locale of its own.
 */
#include "core/Receipt.h"

#include "core/LocaleServices.h"
#include "core/NumberText.h"
#include "core/TextPattern.h"
#include "core/TipCalculator.h"

#include <corvella/BuildConfig.h>

namespace corvella {

std::optional<std::string> receiptText(
    const TipCalculator &calculator, std::chrono::year_month_day date, const Locale &dateLocale)
{
    const Locale moneyLocale = calculator.locale();
    const std::string &amountText = calculator.txtAmount();
    // A field holding the bare symbol means nothing was typed; any other text, a typed zero
    // included, goes on to a receipt.
    if (amountText == localeservices::currencySymbol(moneyLocale))
        return std::nullopt;

    const double amount = calculator.typedAmount();
    // Not rounded: 10.25 at 15 percent is 1.5375 and is printed so.
    const double tipValue = (amount * calculator.doubleTip()) / 100.0;

    using textpattern::fill;
    const ReceiptWords &words = calculator.words().receipt;
    std::string text = fill(words.heading, { localeservices::mediumDate(dateLocale, date) });
    text.append("\n\n").append(fill(words.subtotal, { amountText }));
    // The receipt is written with ASCII digits throughout, the tip label's
    // percentage too; the label keeps the locale's percent form.
    const std::string tipLabel = localeservices::asciiDigits(moneyLocale, calculator.lblTip());
    text.append("\n").append(fill(words.tip, { tipLabel, numbertext::shortest(tipValue) }));
    text.append("\n").append(fill(words.total, { calculator.lblTotalBill() }));
    // shortest keeps ".0" on a whole value, so three people read "3.0".
    text.append("\n").append(fill(words.people, { numbertext::shortest(calculator.doublePerson()) }));
    text.append("\n").append(fill(words.youPay, { calculator.lblTotalAmount() }));
    text.append("\n\n").append(words.closing).append("\n").append(build::storePageURL);
    return text;
}

} // namespace corvella
