#pragma once

#include "core/Locale.h"
#include "core/LocaleServices.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string_view>

namespace corvella::testing {

// The locales every locale-sensitive table runs under: "." and "," decimals,
// symbols before and after the amount, symbols holding a "." (da_DK, ar_SA),
// a currency without cents (ja_JP) and Arabic-Indic digits (ar_SA). In the
// last three "." groups thousands right after the symbol, so their own
// currency texts look like the plain form: "$1.500" (es_CL), "₭1.500"
// (lo_LA) and "FCFA-1.500" (sg_CF) are fifteen hundred.
inline constexpr std::array<std::string_view, 10> tableLocales
    = { "en_US", "de_DE", "da_DK", "fr_FR", "ja_JP", "de_CH", "ar_SA", "es_CL", "lo_LA", "sg_CF" };

// The value a currency text of the locale shows: a currency without cents
// (ja_JP) rounds half to even, the others keep two decimals.
inline double shownAmount(const Locale &locale, double value)
{
    const bool whole = localeservices::formatCurrency(locale, 0.5) == localeservices::formatCurrency(locale, 0.0);
    return whole ? std::nearbyint(value) : std::round(value * 100.0) / 100.0;
}

// The locale, or a skipped test when ICU here has no data for it.
#define CORVELLA_REQUIRE_LOCALE(var, name)                                                                             \
    const auto var##Known = ::corvella::Locale::known(name);                                                           \
    if (!var##Known)                                                                                                   \
        GTEST_SKIP() << "ICU has no data for " << (name);                                                              \
    const ::corvella::Locale &var = *var##Known

} // namespace corvella::testing
