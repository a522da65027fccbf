/*
 * Backs a list view with a vector of cells, where the model row is the vector index. reset()
 * replaces the whole list, setCell() swaps one cell and announces it, and data() hands out one
 * field per role. To change a cell, a caller edits a copy taken from cell() and passes it back.
 */
#include "screens/theme/SwatchGrid.h"

namespace corvella {

void SwatchGrid::reset(const QStringList &themeNames)
{
    beginResetModel();
    m_cells.clear();
    m_cells.reserve(static_cast<std::size_t>(themeNames.size()));
    for (const QString &name : themeNames)
        m_cells.push_back(Cell { name, false, {}, false, false });
    endResetModel();
}

int SwatchGrid::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, being a cell, has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_cells.size());
}

QVariant SwatchGrid::data(const QModelIndex &index, int role) const
{
    // This rejects rows out of range before cell(), whose at() would throw.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Cell &shown = cell(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case ThemeNameRole:
        return shown.themeName;
    case PlainRole:
        return shown.plain;
    case FillRole:
        return QVariant::fromValue(shown.fill);
    case PaintedRole:
        return shown.painted;
    case SelectedRole:
        return shown.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> SwatchGrid::roleNames() const
{
    return { { ThemeNameRole, "themeName" }, { PlainRole, "plain" }, { FillRole, "fill" }, { PaintedRole, "painted" },
        { SelectedRole, "selected" } };
}

void SwatchGrid::setCell(int row, const Cell &changed)
{
    if (row < 0 || row >= rowCount())
        return;
    Cell &current = m_cells[static_cast<std::size_t>(row)];
    if (current == changed)
        return;
    current = changed;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at);
}

} // namespace corvella
