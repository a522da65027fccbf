/*
 * Keeps one selected row over a fixed list of texts and hands out the chosen text at most once.
 * Wheel, arrow, page and end moves drop a half-typed number, while digits build a prefix that a
 * delayed call on the main queue clears. Select and Cancel both end in dismiss, which emits
 * closed. The completion handler has to be set before Select, or the choice goes nowhere.
 */
#include "screens/menu/LimitPicker.h"

#include "platform/MainQueue.h"
#include "platform/PlatformServices.h"
#include "platform/Window.h"

#include <QPointer>

#include <algorithm>

namespace corvella {

// The clamp reads m_data, so m_selectedRow must stay declared after it.
LimitPicker::LimitPicker(
    const PlatformServices &services, QString titleString, QStringList data, int selectedRow, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_titleString(std::move(titleString))
    , m_data(std::move(data))
    , m_selectedRow(clampedRow(selectedRow))
{
    connect(&services.window, &Window::wideChanged, this, &LimitPicker::padChanged);
}

LimitPicker::~LimitPicker()
{
    if (m_typingReset)
        m_typingReset->cancel();
}

bool LimitPicker::isPad() const
{
    return m_services.window.isWide();
}

void LimitPicker::select()
{
    // A second Select, or Return, while the picker fades out stores nothing again.
    if (m_dismissed)
        return;
    // The chosen text goes out before the picker closes: closing releases it.
    if (m_completionHandler && m_selectedRow >= 0 && m_selectedRow < m_data.size())
        m_completionHandler(m_data.at(m_selectedRow));
    dismiss();
}

void LimitPicker::cancel()
{
    dismiss();
}

void LimitPicker::dismiss()
{
    if (m_dismissed)
        return;
    // Set before closed goes out, so a slot that calls back in finds the picker already done.
    m_dismissed = true;
    forgetTyping();
    Q_EMIT closed();
}

void LimitPicker::wheelMovedTo(int row)
{
    forgetTyping();
    setSelectedRow(clampedRow(row));
}

void LimitPicker::moveSelection(int rows)
{
    forgetTyping();
    // Added as long long, so a large step cannot overflow int before the clamp.
    setSelectedRow(clampedRow(static_cast<long long>(m_selectedRow) + rows));
}

void LimitPicker::moveToFirstRow()
{
    forgetTyping();
    setSelectedRow(0);
}

void LimitPicker::moveToLastRow()
{
    forgetTyping();
    setSelectedRow(clampedRow(m_data.size() - 1));
}

// With rows 1 to 100, typing 1, 2, 5 selects row 0, then row 11; no row begins with 125, so 5
// starts afresh and selects row 4. A 0 typed alone matches nothing: the prefix empties and the
// selection stays.
void LimitPicker::typeDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    const QString typed = QString::number(digit);
    // Digits that no row begins with start a new number with this one.
    int row = firstRowStartingWith(m_typed + typed);
    if (row >= 0) {
        m_typed += typed;
    } else {
        row = firstRowStartingWith(typed);
        m_typed = row >= 0 ? typed : QString();
    }
    // Every accepted digit restarts the pause; an older timer left running would clear the longer
    // prefix too early.
    if (m_typingReset)
        m_typingReset->cancel();
    QPointer<LimitPicker> self(this);
    m_typingReset = m_services.mainQueue.asyncAfter(MainQueue::Seconds { typingPauseSeconds }, [self] {
        if (LimitPicker *picker = self.data())
            picker->forgetTyping();
    });
    if (row >= 0)
        setSelectedRow(row);
}

void LimitPicker::forgetTyping()
{
    m_typed.clear();
    if (m_typingReset) {
        m_typingReset->cancel();
        m_typingReset.reset();
    }
}

void LimitPicker::setSelectedRow(int row)
{
    if (row == m_selectedRow)
        return;
    m_selectedRow = row;
    Q_EMIT selectedRowChanged();
}

int LimitPicker::clampedRow(long long row) const
{
    // An empty list would give std::clamp an upper bound below its lower one. Row 0 then has no
    // text, and the range check in select keeps the handler from running.
    if (m_data.isEmpty())
        return 0;
    return static_cast<int>(std::clamp<long long>(row, 0, m_data.size() - 1));
}

int LimitPicker::firstRowStartingWith(const QString &prefix) const
{
    const auto it = std::find_if(m_data.cbegin(), m_data.cend(),
        [&prefix](const QString &text) { return latinDigits(text).startsWith(prefix); });
    return it == m_data.cend() ? -1 : static_cast<int>(it - m_data.cbegin());
}

QString LimitPicker::latinDigits(const QString &text)
{
    QString latin;
    latin.reserve(text.size());
    // QChar::digitValue knows the digits of the Basic Multilingual Plane; a
    // digit beyond it (two units) stays as it is.
    for (const QChar ch : text)
        latin.append(ch.isDigit() && ch.digitValue() >= 0 ? QChar(static_cast<char16_t>(u'0' + ch.digitValue())) : ch);
    return latin;
}

} // namespace corvella
