#include "core/Validation.h"

#include "core/LocaleServices.h"
#include "core/NumberText.h"

#include <cmath>

namespace corvella {

namespace {

constexpr double decimalCountLimit = 1e16;

} // namespace

double Validation::doubleFromCurrency(std::string_view text, const Locale &locale)
{
    const std::string symbol = localeservices::currencySymbol(locale);
    std::optional<double> plain;
    if (text.starts_with(symbol))
        plain = numbertext::parseDouble(text.substr(symbol.size()));
    const std::optional<double> local = localeservices::parseCurrency(locale, text);

    // The two forms can take the same text for different values: es_CL writes
    // 1500 as "$1.500", which also reads as the plain 1.5. A text this engine
    // wrote is the one form that writes it again, so that reading wins.
    if (plain && symbol + numbertext::fixed(*plain, 2) == text)
        return *plain;
    if (local && localeservices::formatCurrency(locale, *local) == text)
        return *local;
    // Anything else was typed or edited by hand: "$12." as the field holds it,
    // "$1,234.5" in the locale's own style.
    if (plain)
        return *plain;
    return local.value_or(0.0);
}

std::int64_t Validation::decimalCount(double x)
{
    if (!std::isfinite(x) || std::fabs(x) >= decimalCountLimit)
        return 0;
    const std::string text = numbertext::shortest(x);
    const auto point = text.find('.');
    if (point == std::string::npos)
        return 0;
    const std::string_view decimals = std::string_view(text).substr(point + 1);
    if (decimals.empty() || decimals == "0")
        return 0;
    return static_cast<std::int64_t>(decimals.size());
}

std::optional<std::string> Validation::currencyFromCents(const Locale &locale, std::string_view text)
{
    if (text.empty())
        return localeservices::formatCurrency(locale, 0.0);
    const double value = numbertext::parseDouble(text).value_or(0.0) / 100.0;
    return localeservices::formatCurrency(locale, value);
}

} // namespace corvella
