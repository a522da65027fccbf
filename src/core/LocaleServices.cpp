#include "core/LocaleServices.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/fmtable.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace corvella::localeservices {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct LocaleData
{
    std::string symbol;
    std::string decimalSeparator;
    std::unique_ptr<icu::NumberFormat> currencyFormat;
    // Whole percentages, ungrouped; none when ICU could not make it.
    std::optional<icu::number::LocalizedNumberFormatter> percentFormat;
    // The UTF-8 texts of the locale's digits 0-9; empty when they are the
    // ASCII ones or are not one UTF-16 unit each.
    std::array<std::string, 10> digits;
    bool hasOwnDigits = false;
};

std::string toUtf8(const icu::UnicodeString &text)
{
    std::string result;
    text.toUTF8String(result);
    return result;
}

// Keeps the locale's digits only when each is a single UTF-16 unit other than
// the ASCII digit itself, so a rewrite keeps every position.
void takeDigits(const icu::DecimalFormatSymbols &symbols, LocaleData &data)
{
    bool own = false;
    for (int digit = 0; digit < 10; ++digit) {
        const icu::UnicodeString &symbol = symbols.getConstDigitSymbol(digit);
        if (symbol.length() != 1)
            return;
        own = own || symbol.charAt(0) != static_cast<char16_t>(u'0' + digit);
    }
    if (!own)
        return;
    for (int digit = 0; digit < 10; ++digit)
        data.digits[static_cast<std::size_t>(digit)] = toUtf8(symbols.getConstDigitSymbol(digit));
    data.hasOwnDigits = true;
}

// Where the locale's digits are left out of localDigits (Latin already, or
// two UTF-16 units each), percentages take the Latin ones too, so a
// percentage never shows other digits than the amounts beside it.
std::optional<icu::number::LocalizedNumberFormatter> percentFormatter(const icu::Locale &locale, bool ownDigits)
{
    icu::Locale digitsLocale(locale);
    if (!ownDigits) {
        UErrorCode status = U_ZERO_ERROR;
        digitsLocale.setKeywordValue("numbers", "latn", status);
        if (U_FAILURE(status))
            return std::nullopt;
    }
    return icu::number::NumberFormatter::withLocale(digitsLocale)
        .unit(icu::NoUnit::percent())
        .grouping(UNUM_GROUPING_OFF);
}

LocaleData makeData(const Locale &locale)
{
    const icu::Locale icu(locale.name().c_str());
    LocaleData data;
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu, status);
    if (U_SUCCESS(status)) {
        data.symbol = toUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
        data.decimalSeparator = toUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        takeDigits(symbols, data);
    }
    if (data.symbol.empty())
        data.symbol.assign(genericCurrencySign);
    if (data.decimalSeparator.empty())
        data.decimalSeparator.assign(1, '.');
    status = U_ZERO_ERROR;
    data.currencyFormat.reset(icu::NumberFormat::createCurrencyInstance(icu, status));
    if (U_FAILURE(status))
        data.currencyFormat.reset();
    data.percentFormat = percentFormatter(icu, data.hasOwnDigits);
    return data;
}

// Locale data is immutable, so caching it per locale keeps "read the symbol at
// every use" true while a keystroke costs a hash lookup instead of a load.
const LocaleData &dataFor(const Locale &locale)
{
    thread_local std::unordered_map<std::string, LocaleData> cache;
    auto it = cache.find(locale.name());
    if (it == cache.end())
        it = cache.emplace(locale.name(), makeData(locale)).first;
    return it->second;
}

std::string formatDate(const Locale &locale, UDate date, const icu::TimeZone *zone)
{
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale(locale.name().c_str())));
    if (!format)
        return {};
    if (zone != nullptr) {
        format->setTimeZone(*zone);
        // A calendar date is meant in the proleptic Gregorian calendar, not
        // the Julian one ICU switches to before October 1582.
        if (const auto *gregorian = dynamic_cast<const icu::GregorianCalendar *>(format->getCalendar())) {
            std::unique_ptr<icu::GregorianCalendar> proleptic(gregorian->clone());
            UErrorCode status = U_ZERO_ERROR;
            proleptic->setGregorianChange(U_DATE_MIN, status);
            if (U_SUCCESS(status))
                format->adoptCalendar(proleptic.release());
        }
    }
    icu::UnicodeString text;
    format->format(date, text);
    return toUtf8(text);
}

} // namespace

std::string currencySymbol(const Locale &locale)
{
    return dataFor(locale).symbol;
}

std::string decimalSeparator(const Locale &locale)
{
    return dataFor(locale).decimalSeparator;
}

std::optional<std::string> formatCurrency(const Locale &locale, double value)
{
    const auto &format = dataFor(locale).currencyFormat;
    if (!format || !std::isfinite(value))
        return std::nullopt;
    icu::UnicodeString text;
    format->format(value, text);
    if (text.isBogus() || text.isEmpty())
        return std::nullopt;
    return toUtf8(text);
}

std::optional<double> parseCurrency(const Locale &locale, std::string_view text)
{
    const auto &format = dataFor(locale).currencyFormat;
    if (!format || text.empty())
        return std::nullopt;
    const icu::UnicodeString unicode
        = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::Formattable number;
    icu::ParsePosition position(0);
    format->parse(unicode, number, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const double value = number.getDouble(status);
    if (U_FAILURE(status) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string localDigits(const Locale &locale, std::string_view text)
{
    const LocaleData &data = dataFor(locale);
    if (!data.hasOwnDigits)
        return std::string(text);
    std::string result;
    result.reserve(text.size() * 2);
    // An ASCII byte is never part of a longer UTF-8 sequence.
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            result.append(data.digits[static_cast<std::size_t>(c - '0')]);
        else
            result.push_back(c);
    }
    return result;
}

std::string asciiDigits(const Locale &locale, std::string_view text)
{
    const LocaleData &data = dataFor(locale);
    if (!data.hasOwnDigits)
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t digit = 0;
        // UTF-8 synchronises itself: a whole character's bytes match only at its start.
        while (digit < data.digits.size() && !text.substr(at).starts_with(data.digits[digit]))
            ++digit;
        if (digit < data.digits.size()) {
            result.push_back(static_cast<char>('0' + digit));
            at += data.digits[digit].size();
        } else {
            result.push_back(text[at]);
            ++at;
        }
    }
    return result;
}

std::string wholeNumber(const Locale &locale, std::int64_t value)
{
    return localDigits(locale, std::to_string(value));
}

std::string percentText(const Locale &locale, std::int64_t percentage)
{
    const auto &format = dataFor(locale).percentFormat;
    if (format) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString text = format->formatInt(percentage, status).toString(status);
        if (U_SUCCESS(status) && !text.isBogus() && !text.isEmpty())
            return toUtf8(text);
    }
    // ICU without its data: the number and the sign, as in English.
    return wholeNumber(locale, percentage) + "%";
}

std::string mediumDate(const Locale &locale, std::chrono::year_month_day date)
{
    if (!date.ok())
        return {};
    // Noon UTC written in UTC: the same calendar day in every time zone.
    const auto noon = std::chrono::sys_days(date) + std::chrono::hours(12);
    const UDate moment = std::chrono::duration_cast<Milliseconds>(noon.time_since_epoch()).count();
    return formatDate(locale, moment, icu::TimeZone::getGMT());
}

std::string mediumDate(const Locale &locale, std::chrono::system_clock::time_point moment)
{
    return formatDate(locale, std::chrono::duration_cast<Milliseconds>(moment.time_since_epoch()).count(), nullptr);
}

std::chrono::year_month_day today()
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !calendar)
        return std::chrono::year_month_day { std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) };
    calendar->setTime(icu::Calendar::getNow(), status);
    const int year = calendar->get(UCAL_EXTENDED_YEAR, status);
    const int month = calendar->get(UCAL_MONTH, status) + 1;
    const int day = calendar->get(UCAL_DATE, status);
    return std::chrono::year { year } / std::chrono::month { static_cast<unsigned>(month) }
    / std::chrono::day { static_cast<unsigned>(day) };
}

} // namespace corvella::localeservices
