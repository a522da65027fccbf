#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

class QQmlComponent;
class QQuickItem;

namespace corvella {

// The person strip's cells: those showing a row, and hidden ones put aside
// for the next row that scrolls in. Cells are made from the strip's delegate
// only when none is spare, as children of the strip, and owned here.
class ReusableCells
{
public:
    explicit ReusableCells(QQuickItem *strip);
    ~ReusableCells();
    ReusableCells(const ReusableCells &) = delete;
    ReusableCells &operator=(const ReusableCells &) = delete;

    // The cell showing `row`, if any.
    [[nodiscard]] QQuickItem *showing(int row) const;
    // Gives `row` a cell: a spare one, else a new one from `delegate`.
    // Returns nullptr when the delegate makes no item.
    QQuickItem *assign(int row, QQmlComponent *delegate);
    // Hides the cells of rows not in `rows` and puts them aside.
    void keepOnly(const std::unordered_set<int> &rows);
    // Hides every cell and puts it aside.
    void putAllAside();
    // Deletes every cell (the delegate changed).
    void clear();
    // Cells made so far, showing or spare.
    [[nodiscard]] int count() const { return static_cast<int>(m_showing.size() + m_spare.size()); }

private:
    [[nodiscard]] QQuickItem *make(QQmlComponent *delegate) const;

    QQuickItem *m_strip;
    std::unordered_map<int, QQuickItem *> m_showing;
    std::vector<QQuickItem *> m_spare;
};

} // namespace corvella
