#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace corvella {

class WorkItem;
struct PlatformServices;

// A small modal screen for choosing one value: a title, a one-column wheel
// of texts and the buttons "Cancel" and "Select", over a dimmed view of the
// screen below. "Select" hands the wheel's row to the completion handler and
// closes; "Cancel" only closes. Besides dragging and the mouse wheel, the
// wheel follows the arrow keys, Page Up/Down, Home/End and typed digits.
class LimitPicker final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A picker is opened by the screen that asks for a value")
    Q_PROPERTY(QString titleString READ titleString CONSTANT FINAL)
    Q_PROPERTY(QStringList data READ data CONSTANT FINAL)
    // The row the wheel shows as selected.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged FINAL)
    Q_PROPERTY(bool pad READ isPad NOTIFY padChanged FINAL)
    Q_PROPERTY(int pageRows READ pageRowCount CONSTANT FINAL)

public:
    using CompletionHandler = std::function<void(const QString &chosen)>;

    // Rows a Page Up or Page Down moves: as many as the wheel shows.
    static constexpr int pageRows = 5;
    // Digits typed within this pause of each other make one number.
    static constexpr double typingPauseSeconds = 1.0;

    // `selectedRow` outside the list opens on its nearest end.
    LimitPicker(const PlatformServices &services, QString titleString, QStringList data, int selectedRow,
        QObject *parent = nullptr);
    ~LimitPicker() override;

    void setCompletionHandler(CompletionHandler handler) { m_completionHandler = std::move(handler); }

    Q_INVOKABLE void select();
    Q_INVOKABLE void cancel();
    // The wheel came to `row` under the user's hand (dragged, scrolled).
    Q_INVOKABLE void wheelMovedTo(int row);
    // Keys: move by `rows` (arrows 1, pages pageRows), to either end, or
    // to the first row that begins with the digits typed so far.
    Q_INVOKABLE void moveSelection(int rows);
    Q_INVOKABLE void moveToFirstRow();
    Q_INVOKABLE void moveToLastRow();
    Q_INVOKABLE void typeDigit(int digit);

    [[nodiscard]] QString titleString() const { return m_titleString; }
    [[nodiscard]] QStringList data() const { return m_data; }
    [[nodiscard]] int selectedRow() const { return m_selectedRow; }
    [[nodiscard]] bool isPad() const;
    [[nodiscard]] static int pageRowCount() { return pageRows; }

    // The text with every decimal digit of any script ("١٢", "१२") as its
    // ASCII digit, everything else kept: rows may show the locale's digits
    // while keys type ASCII ones.
    [[nodiscard]] static QString latinDigits(const QString &text);

Q_SIGNALS:
    // The window crossed the pad layout's width.
    void padChanged();
    void selectedRowChanged();
    // Select or Cancel: the picker is done and its view fades out.
    void closed();

private:
    void setSelectedRow(int row);
    void forgetTyping();
    void dismiss();
    [[nodiscard]] int clampedRow(long long row) const;
    [[nodiscard]] int firstRowStartingWith(const QString &prefix) const;

    const PlatformServices &m_services;
    QString m_titleString;
    QStringList m_data;
    int m_selectedRow = 0;
    CompletionHandler m_completionHandler;
    QString m_typed;
    std::shared_ptr<WorkItem> m_typingReset;
    // Set by Select or Cancel: the picker fades out and takes no more answers.
    bool m_dismissed = false;
};

} // namespace corvella
