/*
 * Gives typed access to a backend that holds values of several kinds. Typed reads fetch a copy
 * through valueForKey and convert it after the lock is released; the setters all end in write,
 * which takes the same lock. Seeding the launch defaults uses only this public interface.
 */
#include "core/SettingsStore.h"

#include "core/NumberText.h"
#include "core/SettingsBackend.h"
#include "core/SettingsKeys.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace corvella {

namespace {

// Joins several lambdas into one callable, so std::visit runs the one whose parameter type is
// exactly the stored kind.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// Spelt out for compilers without deduction for aggregates (clang 14).
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

std::int64_t clampToInteger(double value)
{
    // NaN compares false with both bounds below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value))
        return 0;
    constexpr auto low = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    // The largest int64 has no exact double and rounds up to 2^63, one past the range. Hence >=
    // below: a value equal to this bound must not be cast either.
    constexpr auto high = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (value <= low)
        return std::numeric_limits<std::int64_t>::min();
    if (value >= high)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value); // truncates toward zero
}

// Leading-number reading of a text, as a plist store converts "42abc" to 42.
std::int64_t integerFromText(const std::string &text)
{
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    // Marks off blanks, one sign and the digits after it: "  -12abc" gives the slice "-12", and
    // "3.9" gives "3".
    std::size_t end = start;
    if (end < text.size() && (text[end] == '-' || text[end] == '+'))
        ++end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // An empty slice or a lone sign does not parse and falls through to 0. A run such as
    // "99999999999999999999" parses as 1e20 and is clamped to the largest integer.
    if (auto value = numbertext::parseDouble(text.substr(start, end - start)))
        return clampToInteger(*value);
    return 0;
}

// A text's truth as a plist store reads it: after leading white space, an
// optional sign and leading zeros, "Y", "y", "T", "t" or a digit 1-9 make it
// true whatever follows ("True", "yes", "1abc", "+007"); anything else is false.
bool boolFromText(const std::string &text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    while (at < text.size() && text[at] == '0')
        ++at;
    // Empty or blank text, a lone sign and "000" all end here. "0.5" goes on and stops at ".", so
    // it is false as a text although the double 0.5 reads as true.
    if (at == text.size())
        return false;
    const char first = text[at];
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}

} // namespace

// Shares ownership of the backend, which must not be null: reads and writes go straight through
// it.
SettingsStore::SettingsStore(std::shared_ptr<SettingsBackend> backend)
    : m_backend(std::move(backend))
{ }

std::optional<SettingValue> SettingsStore::valueForKey(const std::string &key) const
{
    // Held just for the backend call. The mutex is not recursive, so a backend must not call back
    // into this store.
    const std::lock_guard lock(m_mutex);
    return m_backend->value(key);
}

bool SettingsStore::boolForKey(const std::string &key) const
{
    const auto value = valueForKey(key);
    if (!value)
        return false;
    return std::visit(Overloaded {
                          [](bool b) { return b; },
                          [](std::int64_t i) { return i != 0; },
                          [](double d) { return d != 0.0; },
                          [](const std::string &s) { return boolFromText(s); },
                      },
        *value);
}

std::int64_t SettingsStore::integerForKey(const std::string &key) const
{
    const auto value = valueForKey(key);
    if (!value)
        return 0;
    return std::visit(Overloaded {
                          [](bool b) -> std::int64_t { return b ? 1 : 0; },
                          [](std::int64_t i) { return i; },
                          [](double d) { return clampToInteger(d); },
                          [](const std::string &s) { return integerFromText(s); },
                      },
        *value);
}

std::optional<std::string> SettingsStore::stringForKey(const std::string &key) const
{
    const auto value = valueForKey(key);
    if (!value)
        return std::nullopt;
    return std::visit(Overloaded {
                          [](bool b) { return std::string(b ? "1" : "0"); },
                          [](std::int64_t i) { return std::to_string(i); },
                          [](double d) {
                              // shortest writes 23.0 as "23.0", which becomes "23" here, the same
                              // text the integer 23 gives; 2.5 stays "2.5".
                              auto text = numbertext::shortest(d);
                              if (text.ends_with(".0"))
                                  text.resize(text.size() - 2);
                              return text;
                          },
                          [](const std::string &s) { return s; },
                      },
        *value);
}

// Selects by kind and converts no text: a stored "15" gives nothing here, while integerForKey
// reads it as 15.
std::optional<double> SettingsStore::doubleForKey(const std::string &key) const
{
    const auto value = valueForKey(key);
    if (!value)
        return std::nullopt;
    if (const auto *integer = std::get_if<std::int64_t>(&*value))
        return static_cast<double>(*integer);
    if (const auto *real = std::get_if<double>(&*value); real != nullptr && std::isfinite(*real))
        return *real;
    return std::nullopt;
}

void SettingsStore::setBool(bool value, const std::string &key)
{
    write(key, value);
}
void SettingsStore::setInteger(std::int64_t value, const std::string &key)
{
    write(key, value);
}
// The parameter type fixes the stored kind: 23 passed here is kept as the double 23.0, not as an
// integer.
void SettingsStore::setDouble(double value, const std::string &key)
{
    write(key, value);
}
void SettingsStore::setObject(const SettingValue &value, const std::string &key)
{
    write(key, value);
}
void SettingsStore::setValue(const std::string &value, const std::string &key)
{
    write(key, value);
}

void SettingsStore::write(const std::string &key, const SettingValue &value)
{
    const std::lock_guard lock(m_mutex);
    m_backend->setValue(key, value);
}

// Each check and the write after it lock separately, so run this before other threads write the
// same keys.
void seedLaunchDefaults(SettingsStore &store)
{
    if (!store.valueForKey(keys::bgColor)) {
        store.setInteger(0, keys::bgColor);
        // The explicit std::string makes this the text kind; under earlier std::variant rules a
        // bare character pointer would turn into a bool.
        store.setObject(std::string(keys::plainAccent), keys::btnColor);
    }
    // Tests presence, not value: integerForKey gives 0 for a missing key and for a stored 0 alike,
    // and a stored 0 must stay.
    if (!store.valueForKey(keys::maxTip))
        store.setInteger(keys::defaultLimit, keys::maxTip);
    if (!store.valueForKey(keys::maxPerson))
        store.setInteger(keys::defaultLimit, keys::maxPerson);
}

} // namespace corvella
