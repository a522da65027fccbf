#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class MainQueue;
class TipCalculator;

// The amount field's editing: every keystroke, paste and deletion goes
// through the keypad gate and the engine's filter, and the caret lands where
// a person expects it. Edits the engine its owner holds, and says when the
// engine has calculated again so the owner can show the new results. Also
// keeps whether the field should have the keyboard.
class AmountEditor final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calculator owns its amount editor")

    // What the field shows: the currency symbol and what was typed.
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    // Nothing typed: the amount is the currency symbol alone.
    Q_PROPERTY(bool empty READ isEmpty NOTIFY textChanged FINAL)
    // Where the caret goes in `text`, in UTF-16 units.
    Q_PROPERTY(int cursor READ cursor NOTIFY cursorChanged FINAL)
    Q_PROPERTY(bool focused READ isFocused NOTIFY focusedChanged FINAL)

public:
    AmountEditor(TipCalculator &engine, MainQueue &mainQueue, QObject *parent = nullptr);

    // Each edit is judged by the keypad and the input filter on the field's
    // real range. A typed text is one key; a paste is applied one character
    // at a time as if typed. Returns whether the field changed.
    Q_INVOKABLE bool type(int selectionStart, int selectionEnd, const QString &typed);
    Q_INVOKABLE bool paste(int selectionStart, int selectionEnd, const QString &pasted);
    Q_INVOKABLE bool pasteClipboard(int selectionStart, int selectionEnd);
    // Backspace (`forward` false) or Delete at the caret or over the selection.
    Q_INVOKABLE bool erase(int selectionStart, int selectionEnd, bool forward);
    // The field's own clear button; the field never clears itself.
    Q_INVOKABLE bool clear();
    // Enter: the field gives up the focus.
    Q_INVOKABLE bool finishEditing();
    // The field took the keyboard: after the current event the caret goes to
    // the end, wherever the click put it.
    Q_INVOKABLE void editingBegan();
    // The view reports every focus change of the field (a click, Tab, or the
    // focus asked for through takeFocus).
    Q_INVOKABLE void focusMoved(bool focused);

    // Reads the engine's amount again after the owner changed it, the caret
    // at the end.
    void reload();
    // Reads the engine's amount again, the caret where it was.
    void sync();
    // The field should take the keyboard.
    void takeFocus();
    // All editing ends: the field gives up the focus and the keyboard goes down.
    void endEditing();

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] int cursor() const { return m_cursor; }
    [[nodiscard]] bool isFocused() const { return m_focused; }

Q_SIGNALS:
    void textChanged();
    void cursorChanged();
    void focusedChanged();
    // The engine calculated again: its results must be shown anew.
    void recalculated();
    // Editing began: the caret goes to `position`, wherever the click put it.
    void caretRequested(int position);
    // End all editing: the keyboard goes down.
    void endEditingRequested();

private:
    // One edit of the range [start, end) through the input filter; the caret
    // follows the text after the range, or stays put when refused.
    bool applyEdit(int start, int end, const QString &replacement);
    void setCursor(int cursor);
    void setFocused(bool focused);

    TipCalculator &m_engine;
    MainQueue &m_mainQueue;
    QString m_text;
    int m_cursor = 0;
    bool m_focused = false;
};

} // namespace corvella
