// The amount editing path as the calculator screen drives it: keys and pastes
// through the keypad gate into the input filter at any caret or selection,
// deletions, the slider, the person strip, both rounding steppers both ways,
// Clear and the field's clear button, in any order, under many locales, from
// any stored tip. After every step:
//
// - the field begins with the currency symbol;
// - the field holds at most 20 characters, the symbol included, after an
//   edit of a field without a ".", and at most 22 after an edit of one with
//   a "." (the limit looks at the field before the edit, so replacing the
//   "." itself can leave 22 characters without one);
// - each of the four results either reads back as a finite number (the plain
//   "$12.50" form or the locale's currency text) or is what it was before;
// - the tip label reads "Tip - <whole number>%".
#include "core/KeypadGate.h"
#include "core/LocaleServices.h"
#include "core/MemorySettingsBackend.h"
#include "core/NumberText.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/TipCalculator.h"
#include "core/Utf16.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

using namespace corvella;

// "." and "," decimals, symbols before and after, symbols with a "." in them,
// no cents, other digits, right-to-left scripts, and a locale with no currency.
constexpr std::array<std::string_view, 20> localeNames
    = { "en_US", "de_DE", "da_DK", "fr_FR", "ja_JP", "de_CH", "ar_SA", "fa_IR", "hi_IN", "he_IL", "sv_SE", "pt_BR",
          "es_ES", "en_IN", "zh_CN", "ru_RU", "pl_PL", "ps_AF", "bn_BD", "en" };

// What a keyboard can send besides the keypad's own keys.
constexpr std::array<char32_t, 22> keys = { U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'.', U',',
    U'.', U'0', U'-', U'e', U' ', U'\u0663', U'\u066B', U'\u00A0', U'\U0001F44D', U'\u0301' };

[[noreturn]] void fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "broken: %s: \"%s\"\n", what, text.c_str());
    std::abort();
}

struct Results
{
    std::string tipAmount, totalBill, tipPerson, totalPerson;

    explicit Results(const TipCalculator &c)
        : tipAmount(c.lblTipAmount())
        , totalBill(c.lblTotalBill())
        , tipPerson(c.lblTipPerson())
        , totalPerson(c.lblTotalAmount())
    { }
};

std::optional<double> readBack(const std::string &text, const std::string &symbol, const Locale &locale)
{
    if (text.starts_with(symbol)) {
        if (const auto plain = numbertext::parseDouble(std::string_view(text).substr(symbol.size())))
            return plain;
    }
    return localeservices::parseCurrency(locale, text);
}

class Screen
{
public:
    Screen(const Locale &locale, std::optional<double> storedTip)
        : m_locale(locale)
        , m_store(std::make_shared<MemorySettingsBackend>())
        , m_calculator(m_store, [this] { return m_locale; })
    {
        if (storedTip)
            m_store.setDouble(*storedTip, keys::tipValue);
        m_calculator.setUp();
        m_calculator.splitPerson(0);
        m_symbol = m_calculator.symbol();
    }

    void step(FuzzedDataProvider &data)
    {
        const Results before(m_calculator);
        std::optional<bool> hadPoint;
        switch (data.ConsumeIntegralInRange(0, 9)) {
        case 0:
        case 1: { // a key, or a few at once, typed over a selection
            std::u16string typed;
            const int count = data.ConsumeBool() ? 1 : data.ConsumeIntegralInRange(1, 3);
            for (int i = 0; i < count; ++i)
                appendUtf16(typed, keys[data.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)]);
            if (const auto handed = keypadgate::pass(typed, m_locale))
                hadPoint = edit(data, *handed);
            break;
        }
        case 2: { // a paste: the characters the keypad takes, one after the other
            const int length = data.ConsumeIntegralInRange(1, 30);
            for (int i = 0; i < length; ++i) {
                const char32_t c = keys[data.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)];
                if (const auto handed = keypadgate::pass(c, m_locale)) {
                    if (const auto accepted = edit(data, std::u16string(1, *handed)))
                        hadPoint = accepted;
                }
            }
            break;
        }
        case 3: // a deletion
            hadPoint = edit(data, {});
            break;
        case 4:
            m_calculator.tipSlider(
                data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.0F, 1.0F) : data.ConsumeFloatingPoint<float>());
            break;
        case 5:
            m_calculator.splitPerson(data.ConsumeIntegralInRange<std::int64_t>(-1, 1000));
            break;
        case 6:
            m_calculator.steperTip(static_cast<double>(m_calculator.tipIncrement() + (data.ConsumeBool() ? 1 : -1)));
            break;
        case 7:
            m_calculator.steperTotal(
                static_cast<double>(m_calculator.personIncrement() + (data.ConsumeBool() ? 1 : -1)));
            break;
        case 8:
            m_calculator.clearCalculator();
            break;
        default:
            static_cast<void>(m_calculator.textFieldShouldClear());
            break;
        }
        check(before, hadPoint);
    }

private:
    static void appendUtf16(std::u16string &text, char32_t c)
    {
        if (c < 0x10000) {
            text.push_back(static_cast<char16_t>(c));
            return;
        }
        text.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        text.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }

    // Replaces a selection of the field, as the screen does: the caret or
    // selection anywhere in the field's UTF-16 units. Returns whether the
    // field had a "." before the edit when the edit was accepted.
    std::optional<bool> edit(FuzzedDataProvider &data, const std::u16string &replacement)
    {
        const std::u16string field = utf16::fromUtf8(m_calculator.txtAmount());
        auto start = data.ConsumeIntegralInRange<std::size_t>(0, field.size());
        auto end = data.ConsumeIntegralInRange<std::size_t>(0, field.size());
        if (start > end)
            std::swap(start, end);
        if (replacement.empty() && start == end) // a backspace at the caret
            start = start > 0 ? start - 1 : 0;
        const bool hadPoint = field.find(u'.', utf16::fromUtf8(m_symbol).size()) != std::u16string::npos;
        if (m_calculator.shouldChangeAmount(field, start, end - start, replacement))
            return hadPoint;
        return std::nullopt;
    }

    void check(const Results &before, std::optional<bool> hadPoint) const
    {
        const std::string &field = m_calculator.txtAmount();
        if (!field.starts_with(m_symbol))
            fail("the field lost its symbol", field);
        const std::size_t length = utf16::graphemeCount(utf16::fromUtf8(field));
        if (length > 22 || (hadPoint && !*hadPoint && length > 20))
            fail("the field is too long", field);

        const Results after(m_calculator);
        const std::pair<const std::string *, const std::string *> results[] = {
            { &before.tipAmount, &after.tipAmount },
            { &before.totalBill, &after.totalBill },
            { &before.tipPerson, &after.tipPerson },
            { &before.totalPerson, &after.totalPerson },
        };
        for (const auto &[was, is] : results) {
            if (*is != *was && !readBack(*is, m_symbol, m_locale))
                fail("a result does not read back as a number", *is);
        }
        static const std::regex tipLabel("Tip - -?[0-9]+%");
        if (!std::regex_match(m_calculator.lblTip(), tipLabel))
            fail("the tip label is not a whole percentage", m_calculator.lblTip());
    }

    Locale m_locale;
    SettingsStore m_store;
    TipCalculator m_calculator;
    std::string m_symbol;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const auto locale = Locale::known(localeNames[data.ConsumeIntegralInRange<std::size_t>(0, localeNames.size() - 1)]);
    if (!locale)
        return 0;
    std::optional<double> storedTip;
    if (data.ConsumeBool())
        storedTip
            = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.0, 100.0) : data.ConsumeFloatingPoint<double>();
    Screen screen(*locale, storedTip);
    while (data.remaining_bytes() > 0)
        screen.step(data);
    return 0;
}
