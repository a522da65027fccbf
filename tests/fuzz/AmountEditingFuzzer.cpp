// The amount editing path as the calculator screen drives it: keys and pastes
// through the keypad gate into the input filter at any caret or selection,
// deletions, the slider, the person strip, both rounding steppers both ways,
// Clear and the field's clear button, in any order, under many locales, from
// any stored tip. The keys include Arabic-Indic and Extended Arabic-Indic
// digits and the Arabic decimal separator. After every step:
//
// - the field begins with the currency symbol, followed by ASCII digits and
//   "." only, whatever script the digits were typed in;
// - the field holds at most 20 characters, the symbol included, after an
//   edit of a field without a ".", and at most 22 after an edit of one with
//   a "." (the limit looks at the field before the edit, so replacing the
//   "." itself can leave 22 characters without one);
// - each of the four results either reads back as a finite number (the plain
//   "$12.50" form or the locale's currency text) or is what it was before;
// - the tip label reads "Tip - <whole number>%".
//
// A twin screen takes every step too, with each Arabic-Indic digit typed as
// its ASCII digit and U+066B as ".", and its tip label in a translator's
// words that may change between steps. Typing in either script and labelling
// in any words must not matter: the twin's field, results and tip equal the
// first screen's, and its label holds the same percentage in its own words.
#include "core/CalculatorWords.h"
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
#include <vector>

namespace {

using namespace corvella;

// "." and "," decimals, symbols before and after, symbols with a "." in them,
// no cents, other digits, right-to-left scripts, and a locale with no currency.
constexpr std::array<std::string_view, 22> localeNames
    = { "en_US", "de_DE", "da_DK", "fr_FR", "ja_JP", "de_CH", "ar_SA", "fa_IR", "hi_IN", "he_IL", "sv_SE", "pt_BR",
          "es_ES", "en_IN", "zh_CN", "ru_RU", "pl_PL", "ps_AF", "bn_BD", "en", "ar_EG", "ur_PK" };

// What a keyboard can send besides the keypad's own keys: Arabic-Indic and
// Extended Arabic-Indic digits, the Arabic decimal and thousands separators.
constexpr std::array<char32_t, 44> keys = { U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'.', U',',
    U'.', U'0', U'-', U'e', U' ', U'\u0660', U'\u0661', U'\u0662', U'\u0663', U'\u0664', U'\u0665', U'\u0666',
    U'\u0667', U'\u0668', U'\u0669', U'\u06F0', U'\u06F1', U'\u06F2', U'\u06F3', U'\u06F4', U'\u06F5', U'\u06F6',
    U'\u06F7', U'\u06F8', U'\u06F9', U'\u066B', U'\u066B', U'\u066C', U'\u00A0', U'\U0001F44D', U'\u0301', U'\u06F9' };

// A tip label pattern as a translator may write it: the words around "%1".
struct LabelWords
{
    std::string_view before, after;
};

// The place holds the percentage with its sign, as the locale writes it.
constexpr std::array<LabelWords, 6> twinLabels = { {
    { "Tip - ", "" }, { "Trinkgeld: ", "" }, { "", " \u0625\u0643\u0631\u0627\u0645\u064A\u0629" }, // the number first
    { "Propina - ", "" }, { "", " Trinkgeld-Anteil" }, // a "-" after the number
    { "Tip for 1 of 2: ", "" }, // digits in the words
} };

[[noreturn]] void fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "broken: %s: \"%s\"\n", what, text.c_str());
    std::abort();
}

// The key a person would type for the same digit on an ASCII keypad.
char32_t asciiTwin(char32_t key)
{
    if (key >= U'\u0660' && key <= U'\u0669')
        return U'0' + (key - U'\u0660');
    if (key >= U'\u06F0' && key <= U'\u06F9')
        return U'0' + (key - U'\u06F0');
    if (key == U'\u066B')
        return U'.';
    return key;
}

void appendUtf16(std::u16string &text, char32_t c)
{
    if (c < 0x10000) {
        text.push_back(static_cast<char16_t>(c));
        return;
    }
    text.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
}

// A caret or selection, as two positions to be taken modulo the field's size.
struct Selection
{
    std::uint16_t start, end;
};

struct Key
{
    char32_t key;
    Selection at;
};

// One step of a person at the screen, decoded once so both screens take it.
struct Step
{
    enum class Kind { Type, Paste, Delete, Slider, Person, RoundBill, RoundShare, Clear, FieldClear, Words };
    Kind kind = Kind::Clear;
    std::vector<Key> keys; // Type: the keys at once over keys[0].at; Paste: one after the other
    Selection at {};
    float slider = 0.0F;
    std::int64_t row = 0;
    bool up = false;
    std::size_t words = 0;

    Step asAsciiTwin() const
    {
        Step twin = *this;
        for (Key &key : twin.keys)
            key.key = asciiTwin(key.key);
        return twin;
    }
};

Selection consumeSelection(FuzzedDataProvider &data)
{
    return { data.ConsumeIntegral<std::uint16_t>(), data.ConsumeIntegral<std::uint16_t>() };
}

char32_t consumeKey(FuzzedDataProvider &data)
{
    return keys[data.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)];
}

Step consumeStep(FuzzedDataProvider &data)
{
    using Kind = Step::Kind;
    Step step;
    step.kind = static_cast<Kind>(data.ConsumeIntegralInRange(0, 10));
    switch (step.kind) {
    case Kind::Type: {
        const int count = data.ConsumeBool() ? 1 : data.ConsumeIntegralInRange(1, 3);
        const Selection at = consumeSelection(data);
        for (int i = 0; i < count; ++i)
            step.keys.push_back({ consumeKey(data), at });
        break;
    }
    case Kind::Paste: {
        const int length = data.ConsumeIntegralInRange(1, 30);
        for (int i = 0; i < length; ++i) {
            const char32_t key = consumeKey(data);
            step.keys.push_back({ key, consumeSelection(data) });
        }
        break;
    }
    case Kind::Delete:
        step.at = consumeSelection(data);
        break;
    case Kind::Slider:
        step.slider
            = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.0F, 1.0F) : data.ConsumeFloatingPoint<float>();
        break;
    case Kind::Person:
        step.row = data.ConsumeIntegralInRange<std::int64_t>(-1, 1000);
        break;
    case Kind::RoundBill:
    case Kind::RoundShare:
        step.up = data.ConsumeBool();
        break;
    case Kind::Words:
        step.words = data.ConsumeIntegralInRange<std::size_t>(0, twinLabels.size() - 1);
        break;
    default:
        break;
    }
    return step;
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

    friend bool operator==(const Results &, const Results &) = default;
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
    }

    void setUp(std::optional<LabelWords> words)
    {
        if (words)
            useWords(*words);
        m_calculator.setUp();
        m_calculator.splitPerson(0);
        m_symbol = m_calculator.symbol();
    }

    [[nodiscard]] const TipCalculator &calculator() const { return m_calculator; }
    [[nodiscard]] const LabelWords &labelWords() const { return m_labelWords; }
    [[nodiscard]] const Locale &locale() const { return m_locale; }

    void apply(const Step &step)
    {
        using Kind = Step::Kind;
        const Results before(m_calculator);
        std::optional<bool> hadPoint;
        switch (step.kind) {
        case Kind::Type: { // a key, or a few at once, typed over a selection
            std::u16string typed;
            for (const Key &key : step.keys)
                appendUtf16(typed, key.key);
            if (const auto handed = keypadgate::pass(typed, m_locale))
                hadPoint = edit(step.keys.front().at, *handed);
            break;
        }
        case Kind::Paste: // the characters the keypad takes, one after the other
            for (const Key &key : step.keys) {
                if (const auto handed = keypadgate::pass(key.key, m_locale)) {
                    if (const auto accepted = edit(key.at, std::u16string(1, *handed)))
                        hadPoint = accepted;
                }
            }
            break;
        case Kind::Delete:
            hadPoint = edit(step.at, {});
            break;
        case Kind::Slider:
            m_calculator.tipSlider(step.slider);
            break;
        case Kind::Person:
            m_calculator.splitPerson(step.row);
            break;
        case Kind::RoundBill:
            m_calculator.steperTip(static_cast<double>(m_calculator.tipIncrement() + (step.up ? 1 : -1)));
            break;
        case Kind::RoundShare:
            m_calculator.steperTotal(static_cast<double>(m_calculator.personIncrement() + (step.up ? 1 : -1)));
            break;
        case Kind::Clear:
            m_calculator.clearCalculator();
            break;
        case Kind::FieldClear:
            static_cast<void>(m_calculator.clearAmount());
            break;
        case Kind::Words:
            break; // the twin's own step
        }
        check(before, hadPoint);
    }

    void useWords(const LabelWords &words)
    {
        m_labelWords = words;
        CalculatorWords calculatorWords;
        calculatorWords.tipLabel = std::string(words.before) + "%1" + std::string(words.after);
        m_calculator.setWords(calculatorWords);
    }

private:
    // Replaces a selection of the field, as the screen does: the caret or
    // selection anywhere in the field's UTF-16 units. Returns whether the
    // field had a "." before the edit when the edit was accepted.
    std::optional<bool> edit(Selection at, const std::u16string &replacement)
    {
        const std::u16string field = utf16::fromUtf8(m_calculator.txtAmount());
        std::size_t start = at.start % (field.size() + 1);
        std::size_t end = at.end % (field.size() + 1);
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
        if (field.find_first_not_of("0123456789.", m_symbol.size()) != std::string::npos)
            fail("the field holds more than ASCII digits and a point", field);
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
    }

    Locale m_locale;
    SettingsStore m_store;
    TipCalculator m_calculator;
    std::string m_symbol;
    LabelWords m_labelWords = twinLabels[0];
};

// The first screen's English label gives the percentage, in the locale's
// percent form; the twin must show the same in its own words, and everything
// else alike.
void checkTwins(const Screen &screen, const Screen &twin)
{
    static const std::string english = "Tip - ";
    // Whatever the locale's sign and marks, one whole number.
    static const std::regex wholeNumber("[^0-9]*-?[0-9]+[^0-9]*");
    const std::string &label = screen.calculator().lblTip();
    if (!label.starts_with(english))
        fail("the tip label lost its words", label);
    const std::string percentage = label.substr(english.size());
    if (!std::regex_match(localeservices::asciiDigits(screen.locale(), percentage), wholeNumber))
        fail("the tip label is not a whole percentage", label);
    const LabelWords &words = twin.labelWords();
    const std::string twinLabel = std::string(words.before) + percentage + std::string(words.after);
    if (twin.calculator().lblTip() != twinLabel)
        fail("the translated tip label shows another percentage", twin.calculator().lblTip() + " for " + label);

    const TipCalculator &a = screen.calculator();
    const TipCalculator &b = twin.calculator();
    if (b.txtAmount() != a.txtAmount())
        fail("typing Arabic-Indic digits gave another field", b.txtAmount() + " for " + a.txtAmount());
    if (!(Results(b) == Results(a)) || b.doubleTip() != a.doubleTip() || b.doublePerson() != a.doublePerson())
        fail("the twin calculated otherwise", b.lblTotalBill() + " for " + a.lblTotalBill());
}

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
    Screen twin(*locale, storedTip);
    screen.setUp(std::nullopt);
    twin.setUp(twinLabels[data.ConsumeIntegralInRange<std::size_t>(0, twinLabels.size() - 1)]);
    checkTwins(screen, twin);
    while (data.remaining_bytes() > 0) {
        const Step step = consumeStep(data);
        screen.apply(step);
        if (step.kind == Step::Kind::Words)
            twin.useWords(twinLabels[step.words]);
        twin.apply(step.asAsciiTwin());
        checkTwins(screen, twin);
    }
    return 0;
}
