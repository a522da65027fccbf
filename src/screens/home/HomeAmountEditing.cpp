/*
 * Carries edits of the amount from the field to the engine and the resulting text and caret back.
 * Typing and pasting pass the keypad gate first, deletion goes in as an empty replacement, and all
 * three meet in applyEdit(), which asks the engine, mirrors its texts and places the caret. Caret
 * and focus setters signal only real changes.
 */
#include "screens/home/Calculator.h"

#include "core/KeypadGate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringView>

#include <algorithm>
#include <string_view>

// The amount field's editing: every keystroke, paste and deletion goes
// through the keypad gate and the calculator's filter, and the caret lands
// where a person expects it.

namespace corvella {
namespace {

// The view borrows the string's buffer, so the QString must outlive it.
std::u16string_view utf16View(const QString &text)
{
    return { QStringView(text).utf16(), static_cast<std::size_t>(text.size()) };
}

} // namespace

// Text the gate refuses or empties returns false before the engine is asked, leaving text and
// caret alone.
bool Calculator::typeAmount(int selectionStart, int selectionEnd, const QString &typed)
{
    const auto handed = keypadgate::pass(utf16View(typed), m_calculator.locale());
    if (!handed || handed->empty())
        return false;
    return applyEdit(selectionStart, selectionEnd, QString::fromStdU16String(*handed));
}

bool Calculator::pasteAmount(int selectionStart, int selectionEnd, const QString &pasted)
{
    bool changed = false;
    int start = selectionStart;
    int end = selectionEnd;
    // Walks whole code points, so a surrogate pair reaches the gate as one character. Each is its
    // own edit, so one refused character does not discard the rest.
    for (const char32_t character : pasted.toUcs4()) {
        const auto handed = keypadgate::pass(character, m_calculator.locale());
        if (!handed)
            continue;
        if (applyEdit(start, end, QString(QChar(*handed)))) {
            changed = true;
            // The first accepted character has replaced the selection, so the next goes in at the
            // caret. Until then the original selection stays the target.
            start = end = m_amountCursor;
        }
    }
    return changed;
}

bool Calculator::pasteClipboard(int selectionStart, int selectionEnd)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && pasteAmount(selectionStart, selectionEnd, clipboard->text());
}

bool Calculator::deleteAmount(int selectionStart, int selectionEnd, bool forward)
{
    const QString &text = m_texts.amount;
    const int size = static_cast<int>(text.size());
    // The selection may arrive in either order and reach past the text.
    int start = std::clamp(std::min(selectionStart, selectionEnd), 0, size);
    int end = std::clamp(std::max(selectionStart, selectionEnd), 0, size);
    if (start == end) {
        if (forward) {
            if (end == size)
                return false;
            // A surrogate pair goes as a whole; removing one unit would leave a broken character.
            end += end + 1 < size && text.at(end).isHighSurrogate() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
        } else {
            if (start == 0)
                return false;
            start -= start >= 2 && text.at(start - 1).isLowSurrogate() && text.at(start - 2).isHighSurrogate() ? 2 : 1;
        }
    }
    return applyEdit(start, end, {});
}

bool Calculator::applyEdit(int start, int end, const QString &replacement)
{
    // A copy, because mirror() renews m_texts.amount while the old text's length is still needed
    // for the caret.
    const QString before = m_texts.amount;
    const int size = static_cast<int>(before.size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    const bool accepted = m_calculator.shouldChangeAmount(utf16View(before), static_cast<std::size_t>(start),
        static_cast<std::size_t>(end - start), utf16View(replacement));
    mirror();
    const int after = static_cast<int>(m_texts.amount.size());
    // Accepted: the caret sits just after the replacement, however the filter
    // grew the front of the text. Refused: it keeps its place in the old text.
    const int cursor = accepted ? after - (size - end) : end + (after - size);
    setAmountCursor(std::clamp(cursor, 0, after));
    return accepted;
}

bool Calculator::clearAmount()
{
    const bool answer = m_calculator.clearAmount();
    mirror();
    setAmountCursor(static_cast<int>(m_texts.amount.size()));
    return answer;
}

bool Calculator::finishAmountEditing()
{
    setAmountFocused(false);
    return true;
}

void Calculator::amountEditingBegan()
{
    // Queued so the caret moves after the event that began the editing, using the text's length at
    // that time. The request is sent even when the stored cursor is already at the end, where
    // setAmountCursor() stays silent.
    onMainQueue([](Calculator &home) {
        home.setAmountCursor(static_cast<int>(home.m_texts.amount.size()));
        Q_EMIT home.amountCaretRequested(home.m_amountCursor);
    });
}

void Calculator::amountFocusMoved(bool focused)
{
    setAmountFocused(focused);
}

void Calculator::setAmountCursor(int cursor)
{
    if (cursor == m_amountCursor)
        return;
    m_amountCursor = cursor;
    Q_EMIT amountCursorChanged();
}

void Calculator::setAmountFocused(bool focused)
{
    if (focused == m_amountFocused)
        return;
    m_amountFocused = focused;
    Q_EMIT amountFocusedChanged();
}

// The request goes out even if the focus flag was already false.
void Calculator::endEditing()
{
    setAmountFocused(false);
    Q_EMIT endEditingRequested();
}

} // namespace corvella
