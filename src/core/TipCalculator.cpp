/*
 * Turns the typed amount, a whole tip percentage and a number of persons into four result texts.
 * Typing, the slider and the split go through calculateTip, which works forward from the amount.
 * The two steppers work backwards: they read a result text, move it to a whole unit, derive the
 * percentage from it and write all four texts in the locale's currency form. Only the slider saves
 * the tip to the store.
 */
#include "core/TipCalculator.h"

#include "core/CalculatorView.h"
#include "core/LocaleServices.h"
#include "core/NumberText.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/TextPattern.h"
#include "core/Utf16.h"
#include "core/Validation.h"

#include <cmath>

namespace corvella {

namespace {

constexpr std::int64_t initialTip = 15;
constexpr float initialSlider = 0.15F;
constexpr std::size_t maxLengthWithPoint = 22;
constexpr std::size_t maxLengthWithoutPoint = 20;
constexpr char16_t point = u'.';

// Doubles in [-2^63, 2^63) fit an int64 after truncation.
constexpr double int64Limit = 9223372036854775808.0;

std::optional<std::int64_t> truncated(double value)
{
    const double whole = std::trunc(value);
    // Casting a double outside the int64 range is undefined, so the range is tested first: -2^63
    // passes, 2^63 does not.
    if (!std::isfinite(whole) || whole < -int64Limit || whole >= int64Limit)
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

std::string plainAmount(const std::string &symbol, double value)
{
    return symbol + numbertext::fixed(value, 2);
}

// The amount is what follows the one leading symbol: a symbol that itself
// holds a "." ("kr.") must never count as the amount's decimal point.
template <class View> View afterSymbol(View text, View symbol)
{
    return text.starts_with(symbol) ? text.substr(symbol.size()) : text;
}

// The value goes in as hundredths because currencyFromCents divides by 100 again: 12.5 travels as
// 1250. A locale that cannot format gives an empty text.
std::string centsText(const Locale &locale, double value)
{
    return Validation::currencyFromCents(locale, numbertext::shortest(value * 100.0)).value_or(std::string {});
}

// The tip percentage that makes `total` out of `amount`, or nothing when it
// cannot be written as a whole number.
std::optional<std::int64_t> percentageOf(double total, double amount)
{
    // Rounding first keeps a product just below a whole number from losing a percent: 23 out of 20
    // gives 115, less 100, so 15.
    return truncated(std::round(total / amount * 100.0) - 100.0);
}

// The stepper's next whole unit: one unit on from a whole value, else the
// nearest whole unit in the press's direction.
double steppedAmount(double value, bool up)
{
    // From 11.5 the next unit is 12 or 11; from 12.0, which has no decimals, it is 13 or 11.
    if (Validation::decimalCount(value) < 1)
        return std::round(value) + (up ? 1.0 : -1.0);
    return up ? std::ceil(value) : std::floor(value);
}

// The amount is the divisor in percentageOf, so zero is refused.
bool usableAmount(double amount)
{
    return std::isfinite(amount) && amount != 0.0;
}

} // namespace

Locale TipCalculator::userMoneyLocale()
{
    return currentLocale(LocaleCategory::Money);
}

TipCalculator::TipCalculator(SettingsStore &store, LocaleSource locale)
    : m_store(store)
    , m_locale(std::move(locale))
    , m_doubleTip(static_cast<double>(initialTip))
    , m_labelTip(initialTip)
{
    // Calling an empty std::function throws, and writeTipLabel below already asks for the locale.
    if (!m_locale)
        m_locale = &TipCalculator::userMoneyLocale;
    writeTipLabel(initialTip);
}

void TipCalculator::setWords(CalculatorWords words)
{
    m_words = checkedWords(std::move(words));
    writeTipLabel(m_labelTip);
}

std::string TipCalculator::symbol() const
{
    return localeservices::currencySymbol(m_locale());
}

double TipCalculator::typedAmount() const
{
    const std::string currency = symbol();
    return numbertext::parseDouble(afterSymbol(std::string_view(m_txtAmount), std::string_view(currency)))
        .value_or(0.0);
}

std::string TipCalculator::amountTextOrZero() const
{
    return m_txtAmount.empty() ? std::string("0") : m_txtAmount;
}

void TipCalculator::setUp()
{
    // The tip comes first because calculateTip uses the label's percentage. The "0" added below
    // matters too: a bare symbol leaves no amount, and calculateTip would return without writing
    // the results.
    restoreTip();
    m_txtAmount = symbol();
    calculateTip(m_txtAmount + "0");
}

// Writes all four results or none: an empty or unreadable amount leaves the earlier texts
// standing. For 50 at 15 percent and two persons the tip is 7.50, the total 57.50, and each person
// pays 3.75 and 28.75.
void TipCalculator::calculateTip(std::string_view amountText)
{
    const std::string currency = symbol();
    const std::string_view amountPart = afterSymbol(amountText, std::string_view(currency));

    // The label's percentage by its size (see the class comment); as a double
    // first, since the smallest int64 has no positive counterpart.
    const double tip = std::fabs(static_cast<double>(m_labelTip));

    if (amountPart.empty())
        return;
    const auto amount = numbertext::parseDouble(amountPart);
    if (!amount)
        return;

    const double tipAmount = (*amount * tip) / 100.0;
    const double total = *amount + tipAmount;
    const double tipPerson = tipAmount / m_doublePerson;
    const double totalPerson = total / m_doublePerson;
    // Only a pasted exponent can get here, but never show "inf".
    if (!std::isfinite(tipAmount) || !std::isfinite(total) || !std::isfinite(tipPerson) || !std::isfinite(totalPerson))
        return;

    m_lblTipAmount = plainAmount(currency, tipAmount);
    m_lblTotalBill = plainAmount(currency, total);
    m_lblTipPerson = plainAmount(currency, tipPerson);
    m_lblTotalAmount = plainAmount(currency, totalPerson);
}

void TipCalculator::tipSlider(float value)
{
    // The product stays in float, where 0.29F gives 29; in double it would fall just short and be
    // cut to 28.
    const float percent = value * 100.0F;
    const auto tip = truncated(static_cast<double>(percent));
    if (!tip)
        return;
    setTip(*tip);
    calculateTip(amountTextOrZero());
    m_store.setDouble(m_doubleTip, keys::tipValue);
}

void TipCalculator::splitPerson(std::int64_t row)
{
    if (row < 0)
        return;
    // Row 0 stands for one person, so the divisor is at least 1.
    m_doublePerson = static_cast<double>(row) + 1.0;
    calculateTip(amountTextOrZero());
}

void TipCalculator::clearCalculator()
{
    const std::string currency = symbol();
    m_txtAmount = currency + "0";
    m_doubleTip = static_cast<double>(initialTip);
    m_doublePerson = 1.0;
    m_tipIncrement = 0;
    m_personIncrement = 0;
    writeTipLabel(initialTip);
    moveSlider(initialSlider, true);
    if (m_view != nullptr)
        m_view->scrollToFirstPerson();
    // The results are calculated while the text still ends in "0"; only then is it cut to the bare
    // symbol.
    calculateTip(m_txtAmount);
    m_txtAmount = currency;
}

bool TipCalculator::clearAmount()
{
    m_txtAmount = symbol();
    calculateTip(m_txtAmount + "0");
    return false;
}

bool TipCalculator::shouldChangeAmount(
    std::u16string_view text, std::size_t location, std::size_t length, std::u16string_view replacement)
{
    // Stored before any test, so that a refusal leaves the text the field has to keep.
    m_txtAmount = utf16::toUtf8(text);
    // Comparing length with what is left after location avoids a sum that could wrap around.
    if (location > text.size() || length > text.size() - location)
        return false;

    const std::u16string currency = utf16::fromUtf8(symbol());
    const std::u16string_view symbolView = currency;
    std::u16string edited;
    edited.reserve(text.size() - length + replacement.size());
    edited.append(text.substr(0, location)).append(replacement).append(text.substr(location + length));

    const bool hadPoint = afterSymbol(text, symbolView).find(point) != std::u16string_view::npos;
    // The limit goes by the text before the edit, so typing the point itself still meets the
    // shorter one.
    const std::size_t limit = hadPoint ? maxLengthWithPoint : maxLengthWithoutPoint;
    if (utf16::graphemeCount(edited) > limit)
        return false;

    if (replacement == std::u16string_view(&point, 1)) {
        if (hadPoint)
            return false;
        if (edited == currency + point)
            return false;
    }

    // The added symbol shows only if the edit is refused below; an accepted edit replaces this
    // text.
    if (text.find(symbolView) == std::u16string_view::npos)
        m_txtAmount = utf16::toUtf8(currency + std::u16string(text));

    // When the symbol is missing, find gives npos and substr takes the whole text, so such an edit
    // is refused like one with characters before the symbol. Deleting everything leaves nothing
    // before it either, hence the second test.
    const std::u16string_view before = std::u16string_view(edited).substr(0, edited.find(symbolView));
    if (!before.empty() || edited.empty())
        return false;

    const std::string accepted = utf16::toUtf8(edited);
    calculateTip(edited == currency ? accepted + "0" : accepted);
    m_txtAmount = accepted;
    return true;
}

// The control's value is compared with the one remembered from the last press: 4 after 3 is up,
// anything not greater is down. The memory moves even if the caller then refuses the press, so it
// keeps following the control.
std::optional<TipCalculator::Direction> TipCalculator::stepperDirection(double value, std::int64_t &memory)
{
    if (m_txtAmount == symbol())
        return std::nullopt;
    const auto stepped = truncated(value);
    if (!stepped)
        return std::nullopt;
    const Direction direction = memory < *stepped ? Direction::Up : Direction::Down;
    memory = *stepped;
    return direction;
}

void TipCalculator::steperTip(double value)
{
    const auto direction = stepperDirection(value, m_tipIncrement);
    if (!direction)
        return;
    const Locale locale = m_locale();
    // The tip follows from the total and the amount, so a total with cents
    // that jumps to a whole unit keeps the two consistent.
    const double amount = typedAmount();
    const double total = Validation::doubleFromCurrency(m_lblTotalBill, locale);
    // With an amount of 50 and a total of 57.50, a press up gives a total of 58, a tip of 8 and 16
    // percent.
    const double newTotal = steppedAmount(total, *direction == Direction::Up);
    const double newTip = newTotal - amount;
    // The negated comparison refuses NaN as well as a tip below zero.
    if (!usableAmount(amount) || !(newTip >= 0.0))
        return;
    const auto percentage = percentageOf(newTotal, amount);
    if (!percentage)
        return;

    // Every refusal lies above this point, so an ignored press leaves the texts and the tip
    // untouched.
    m_lblTotalBill = centsText(locale, newTotal);
    m_lblTipAmount = centsText(locale, newTip);
    showStepperTip(*percentage);
    m_lblTipPerson = centsText(locale, newTip / m_doublePerson);
    m_lblTotalAmount = centsText(locale, newTotal / m_doublePerson);
}

// Steps one person's share and works back to the bill: for 50 shared by two, a share of 28.75 goes
// up to 29, which makes the total 58, the tip 8 and the percentage 16.
void TipCalculator::steperTotal(double value)
{
    const auto direction = stepperDirection(value, m_personIncrement);
    if (!direction)
        return;
    const Locale locale = m_locale();
    const double tip = Validation::doubleFromCurrency(m_lblTipAmount, locale);
    const double share = Validation::doubleFromCurrency(m_lblTotalAmount, locale);
    const bool up = *direction == Direction::Up;
    const double newShare = steppedAmount(share, up);
    // The old tip moved by one unit only guards against going below no tip.
    double guardTip = tip + 1.0;
    // A tip of 0.40 is guarded as 0 and passes; a tip of 0 becomes -1 and the press is ignored.
    if (!up)
        guardTip = tip > 0.0 && tip < 1.0 ? std::ceil(tip) - 1.0 : tip - 1.0;
    const double amount = typedAmount();
    if (!usableAmount(amount) || !(guardTip >= 0.0))
        return;

    // The total is read back from its own text, so the tip and percentage follow the figure shown,
    // not the unformatted product.
    const std::string totalText = centsText(locale, newShare * m_doublePerson);
    const double total = Validation::doubleFromCurrency(totalText, locale);
    const double tipAmount = total - amount;
    const auto percentage = percentageOf(total, amount);
    if (!percentage)
        return;

    m_lblTotalAmount = centsText(locale, newShare);
    m_lblTotalBill = totalText;
    m_lblTipAmount = centsText(locale, tipAmount);
    m_lblTipPerson = centsText(locale, tipAmount / m_doublePerson);
    showStepperTip(*percentage);
}

// A missing or unusable stored value changes nothing. Otherwise m_doubleTip keeps any fraction,
// while the label takes the whole part.
void TipCalculator::restoreTip()
{
    const auto stored = m_store.doubleForKey(keys::tipValue);
    if (!stored)
        return;
    const auto whole = truncated(*stored);
    if (!whole)
        return;
    m_doubleTip = *stored;
    moveSlider(static_cast<float>(*stored / 100.0), false);
    writeTipLabel(*whole);
}

void TipCalculator::setTip(std::int64_t percentage)
{
    m_doubleTip = static_cast<double>(percentage);
    writeTipLabel(percentage);
}

// Number and label change together here, which calculateTip relies on.
void TipCalculator::writeTipLabel(std::int64_t percentage)
{
    m_labelTip = percentage;
    m_lblTip = textpattern::fill(m_words.tipLabel, { localeservices::percentText(m_locale(), percentage) });
}

void TipCalculator::showStepperTip(std::int64_t percentage)
{
    setTip(percentage);
    moveSlider(static_cast<float>(static_cast<double>(percentage) / 100.0), true);
}

void TipCalculator::moveSlider(float value, bool animated)
{
    if (m_view != nullptr)
        m_view->setSliderValue(value, animated);
}

} // namespace corvella
