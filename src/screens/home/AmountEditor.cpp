/*
 * Turns typing, pasting and deleting into range edits that the engine accepts or refuses. They
 * meet in applyEdit(), which asks the engine, copies its amount back through sync(), announces the
 * recalculation and then places the caret. m_text mirrors the engine's amount, so after the engine
 * is changed from elsewhere, sync() or reload() has to follow. Focus is kept here as a wish that
 * the view carries out and reports back.
 */
#include "screens/home/AmountEditor.h"

#include "core/KeypadGate.h"
#include "core/TipCalculator.h"
#include "platform/MainQueue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QStringView>

#include <algorithm>
#include <string_view>

namespace corvella {
namespace {

// Borrows the string's buffer: the view is valid only while `text` lives unchanged.
std::u16string_view utf16View(const QString &text)
{
    return { QStringView(text).utf16(), static_cast<std::size_t>(text.size()) };
}

} // namespace

AmountEditor::AmountEditor(TipCalculator &engine, MainQueue &mainQueue, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_mainQueue(mainQueue)
    , m_text(QString::fromStdString(engine.txtAmount()))
{ }

bool AmountEditor::type(int selectionStart, int selectionEnd, const QString &typed)
{
    const auto handed = keypadgate::pass(utf16View(typed), m_engine.locale());
    if (!handed || handed->empty())
        return false;
    return applyEdit(selectionStart, selectionEnd, QString::fromStdU16String(*handed));
}

bool AmountEditor::paste(int selectionStart, int selectionEnd, const QString &pasted)
{
    bool changed = false;
    int start = selectionStart;
    int end = selectionEnd;
    // The first accepted character replaces the selection and later ones go in at the caret.
    // Pasting "12" over [1, 4) edits [1, 4) and then, with the caret at 2, [2, 2). A refused
    // character leaves the range for the next one.
    for (const char32_t character : pasted.toUcs4()) {
        const auto handed = keypadgate::pass(character, m_engine.locale());
        if (!handed)
            continue;
        if (applyEdit(start, end, QString(QChar(*handed)))) {
            changed = true;
            start = end = m_cursor;
        }
    }
    return changed;
}

bool AmountEditor::pasteClipboard(int selectionStart, int selectionEnd)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && paste(selectionStart, selectionEnd, clipboard->text());
}

bool AmountEditor::erase(int selectionStart, int selectionEnd, bool forward)
{
    const QString &text = m_text;
    const int size = static_cast<int>(text.size());
    // The ends may come in either order, as in a selection dragged backwards.
    int start = std::clamp(std::min(selectionStart, selectionEnd), 0, size);
    int end = std::clamp(std::max(selectionStart, selectionEnd), 0, size);
    if (start == end) {
        if (forward) {
            if (end == size)
                return false;
            // A surrogate pair goes as a whole; removing one unit would leave half a character.
            end += end + 1 < size && text.at(end).isHighSurrogate() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
        } else {
            if (start == 0)
                return false;
            start -= start >= 2 && text.at(start - 1).isLowSurrogate() && text.at(start - 2).isHighSurrogate() ? 2 : 1;
        }
    }
    return applyEdit(start, end, {});
}

bool AmountEditor::applyEdit(int start, int end, const QString &replacement)
{
    const QString before = m_text;
    const int size = static_cast<int>(before.size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    const bool accepted = m_engine.shouldChangeAmount(utf16View(before), static_cast<std::size_t>(start),
        static_cast<std::size_t>(end - start), utf16View(replacement));
    // The text is brought up to date before the signal and the caret is set last, so that it is
    // measured against the new text. A refused edit takes the same path.
    sync();
    Q_EMIT recalculated();
    const int after = static_cast<int>(m_text.size());
    // Accepted: the caret sits just after the replacement, however the filter
    // grew the front of the text. Refused: it keeps its place in the old text.
    const int cursor = accepted ? after - (size - end) : end + (after - size);
    setCursor(std::clamp(cursor, 0, after));
    return accepted;
}

bool AmountEditor::clear()
{
    const bool answer = m_engine.clearAmount();
    sync();
    Q_EMIT recalculated();
    setCursor(static_cast<int>(m_text.size()));
    return answer;
}

bool AmountEditor::finishEditing()
{
    setFocused(false);
    return true;
}

void AmountEditor::editingBegan()
{
    // The editor may be gone by the time the queued work runs.
    QPointer<AmountEditor> self(this);
    m_mainQueue.async([self] {
        if (AmountEditor *editor = self.data()) {
            editor->setCursor(static_cast<int>(editor->m_text.size()));
            // Sent even when m_cursor is already at the end: setCursor() is silent then, though
            // the click may have moved the view's own caret.
            Q_EMIT editor->caretRequested(editor->m_cursor);
        }
    });
}

void AmountEditor::focusMoved(bool focused)
{
    setFocused(focused);
}

void AmountEditor::reload()
{
    sync();
    setCursor(static_cast<int>(m_text.size()));
}

// Leaves m_cursor alone, even if the new text is shorter.
void AmountEditor::sync()
{
    QString text = QString::fromStdString(m_engine.txtAmount());
    if (text == m_text)
        return;
    m_text = std::move(text);
    Q_EMIT textChanged();
}

void AmountEditor::takeFocus()
{
    setFocused(true);
}

void AmountEditor::endEditing()
{
    // The request below goes out even if the field was not focused.
    setFocused(false);
    Q_EMIT endEditingRequested();
}

bool AmountEditor::isEmpty() const
{
    // Compares the engine's amount, not m_text, so the two can differ until sync() has run.
    return m_engine.txtAmount() == m_engine.symbol();
}

void AmountEditor::setCursor(int cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    Q_EMIT cursorChanged();
}

void AmountEditor::setFocused(bool focused)
{
    // Ends the echo: takeFocus() makes the view move the focus, and its focusMoved(true) then
    // changes nothing.
    if (focused == m_focused)
        return;
    m_focused = focused;
    Q_EMIT focusedChanged();
}

} // namespace corvella
