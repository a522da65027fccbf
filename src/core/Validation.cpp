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
    if (text.starts_with(symbol)) {
        if (const auto plain = numbertext::parseDouble(text.substr(symbol.size())))
            return *plain;
    }
    return localeservices::parseCurrency(locale, text).value_or(0.0);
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
