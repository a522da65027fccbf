/*
 * Supplies the tip label and receipt patterns in the installed language. The constants hold only
 * English source texts and translator notes; calculatorWordsInLanguage() passes each through
 * translated() and fills a fresh CalculatorWords. Nothing is cached, so a call reflects the
 * translation installed at that moment.
 */
#include "screens/home/CalculatorWordsInLanguage.h"

#include <QCoreApplication>

namespace corvella {
namespace {

// A word and the note its translator reads with it.
struct Word
{
    // Both pointers refer to string literals, so the constants own nothing and can be constexpr.
    const char *source;
    const char *comment;
};

// Translated in the "Calculator" context; the patterns' places are filled by the core.
constexpr Word tipLabel = QT_TRANSLATE_NOOP3("Calculator", "Tip - %1",
    "The tip label above the slider; %1 is the percentage with its sign as the user's locale writes it (15%).");
constexpr Word heading = QT_TRANSLATE_NOOP3("Calculator", "Receipt | %1", "The receipt's first line; %1 is the date.");
constexpr Word subtotal = QT_TRANSLATE_NOOP3(
    "Calculator", "Subtotal: %1", "A receipt line; %1 is the bill as typed, with its currency symbol.");
constexpr Word tip = QT_TRANSLATE_NOOP3(
    "Calculator", "%1: %2", "A receipt line; %1 is the tip label (Tip - 15%), %2 the tip's amount.");
constexpr Word total = QT_TRANSLATE_NOOP3("Calculator", "Total: %1", "A receipt line; %1 is the total bill.");
constexpr Word people = QT_TRANSLATE_NOOP3(
    "Calculator", "People: %1", "A receipt line; %1 is the number of persons the bill is split between.");
constexpr Word youPay = QT_TRANSLATE_NOOP3("Calculator", "You Pay: %1", "A receipt line; %1 is what each person pays.");
constexpr Word closing = QT_TRANSLATE_NOOP3("Calculator", "Calculated using Corvella on the App Store:",
    "The receipt's closing line; the store's address follows on the next line.");

// The lookup key is the context, source and note together. All three must match what
// QT_TRANSLATE_NOOP3 marked for extraction, so an edited note loses its translation just as an
// edited source does, and the English source comes back with its %1 places intact.
std::string translated(const Word &word)
{
    return QCoreApplication::translate("Calculator", word.source, word.comment).toStdString();
}

} // namespace

CalculatorWords calculatorWordsInLanguage()
{
    CalculatorWords words;
    words.tipLabel = translated(tipLabel);
    words.receipt.heading = translated(heading);
    words.receipt.subtotal = translated(subtotal);
    words.receipt.tip = translated(tip);
    words.receipt.total = translated(total);
    words.receipt.people = translated(people);
    words.receipt.youPay = translated(youPay);
    words.receipt.closing = translated(closing);
    return words;
}

} // namespace corvella
