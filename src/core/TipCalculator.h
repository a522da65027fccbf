#pragma once

#include "core/CalculatorWords.h"
#include "core/Locale.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvella {

class CalculatorView;
class SettingsStore;

// The calculator's arithmetic and text rules, without any toolkit. It keeps
// the numbers and the six texts the screen shows; the screen forwards its
// events here and mirrors the texts afterwards. The recalculation reads the
// tip back out of the tip label and the steppers read amounts back out of the
// result texts, so the texts' exact form is part of the contract.
//
// Number texts never follow the process locale; the currency symbol and the
// steppers' currency texts follow the locale the source gives, asked anew at
// every use.
//
// The tip label is written from the caller's words (English by default) and
// the percentage in the money locale's percent form and digits, and so may
// read "Tip - 15%", "Trinkgeld – 15 %" or "الإكرامية – ١٥٪". The
// recalculation uses the percentage the label shows, and it takes it from the
// number the label was written from rather than by picking the label apart:
// the label is nothing but that number put into the pattern, so the two agree
// by construction in every language, including patterns with a "-" or digits
// of their own, and a change of words in the middle of a calculation. As the
// English label "Tip - -5%" has always been read, at its last "-", as 5, a
// percentage a stepper left negative counts by its size in every language.
class TipCalculator
{
public:
    using LocaleSource = std::function<Locale()>;

    // The user's money locale, as the C library would pick it.
    [[nodiscard]] static Locale userMoneyLocale();

    explicit TipCalculator(SettingsStore &store, LocaleSource locale = &TipCalculator::userMoneyLocale);

    // The screen that shows the slider and carousel; may be null (no screen).
    void setView(CalculatorView *view) { m_view = view; }

    // The words of the tip label and the receipt, in the user's language;
    // patterns that lose or double a place keep their English text (see
    // checkedWords). The tip label is rewritten at once with the same
    // percentage; the results, free of words, stay as they are.
    void setWords(CalculatorWords words);
    [[nodiscard]] const CalculatorWords &words() const { return m_words; }

    // The screen's set-up: restore the tip, empty the amount to the symbol and
    // calculate, so every result shows the symbol followed by 0.00.
    void setUp();

    void calculateTip(std::string_view amountText);
    void tipSlider(float value);
    void splitPerson(std::int64_t row);
    void clearCalculator();
    // The field's own clear button: empties the amount; the field must not clear itself.
    [[nodiscard]] bool clearAmount();
    // Judges an edit of the amount field: `text` is the field's text (empty when
    // it has none), the range [location, location + length) counts UTF-16 code
    // units. Afterwards txtAmount() is what the field must show: the edited text
    // when accepted, otherwise the text as it stands (possibly given its symbol).
    [[nodiscard]] bool shouldChangeAmount(
        std::u16string_view text, std::size_t location, std::size_t length, std::u16string_view replacement);
    void steperTip(double value);
    void steperTotal(double value);
    void restoreTip();

    [[nodiscard]] double doubleTip() const { return m_doubleTip; }
    [[nodiscard]] double doublePerson() const { return m_doublePerson; }
    [[nodiscard]] std::int64_t tipIncrement() const { return m_tipIncrement; }
    [[nodiscard]] std::int64_t personIncrement() const { return m_personIncrement; }

    [[nodiscard]] const std::string &txtAmount() const { return m_txtAmount; }
    [[nodiscard]] const std::string &lblTip() const { return m_lblTip; }
    [[nodiscard]] const std::string &lblTipAmount() const { return m_lblTipAmount; }
    [[nodiscard]] const std::string &lblTotalBill() const { return m_lblTotalBill; }
    [[nodiscard]] const std::string &lblTipPerson() const { return m_lblTipPerson; }
    [[nodiscard]] const std::string &lblTotalAmount() const { return m_lblTotalAmount; }

    // The bill as the field holds it: the symbol and a C-locale number, as
    // typed on the keypad, whose "." is always the decimal point ("$1.500" in
    // es_CL is one and a half); 0 when the field holds no number.
    [[nodiscard]] double typedAmount() const;

    [[nodiscard]] Locale locale() const { return m_locale(); }
    [[nodiscard]] std::string symbol() const;

private:
    enum class Direction { Up, Down };

    [[nodiscard]] std::string amountTextOrZero() const;
    // Common stepper steps; the direction, or nothing when the press is ignored.
    [[nodiscard]] std::optional<Direction> stepperDirection(double value, std::int64_t &memory);
    void setTip(std::int64_t percentage);
    void writeTipLabel(std::int64_t percentage);
    // A stepper's percentage: label, tip and an animated slider.
    void showStepperTip(std::int64_t percentage);
    void moveSlider(float value, bool animated);

    SettingsStore &m_store;
    LocaleSource m_locale;
    CalculatorView *m_view = nullptr;
    CalculatorWords m_words;

    double m_doubleTip;
    double m_doublePerson = 1.0;
    std::int64_t m_tipIncrement = 0;
    std::int64_t m_personIncrement = 0;

    // The whole percentage m_lblTip shows.
    std::int64_t m_labelTip;
    std::string m_txtAmount;
    std::string m_lblTip;
    std::string m_lblTipAmount;
    std::string m_lblTotalBill;
    std::string m_lblTipPerson;
    std::string m_lblTotalAmount;
};

} // namespace corvella
