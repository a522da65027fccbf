#pragma once

#include "core/Locale.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace corvella::testing {

// The locales every locale-sensitive table runs under: "." and "," decimals,
// symbols before and after the amount, symbols holding a "." (da_DK, ar_SA),
// a currency without cents (ja_JP) and Arabic-Indic digits (ar_SA).
inline constexpr std::array<std::string_view, 7> tableLocales = {"en_US", "de_DE", "da_DK", "fr_FR",
                                                                 "ja_JP", "de_CH", "ar_SA"};

// The locale, or a skipped test when ICU here has no data for it.
#define CORVELLA_REQUIRE_LOCALE(var, name)                                                                     \
    const auto var##Known = ::corvella::Locale::known(name);                                                  \
    if (!var##Known)                                                                                           \
        GTEST_SKIP() << "ICU has no data for " << (name);                                                     \
    const ::corvella::Locale &var = *var##Known

} // namespace corvella::testing
