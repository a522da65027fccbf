/*
 * Presents the menu's cells to the view as a flat list, with named roles for QML to read. setCells
 * takes a whole new list, compares it with the held one and signals either a reset or the single
 * rows that differ; the view then reads the stored cells back through data.
 */
#include "screens/menu/MenuTableModel.h"

namespace corvella {

void MenuTableModel::setCells(std::vector<SideCell> cells)
{
    // A different count, such as the first fill from empty, resets the model; the begin and end
    // calls must bracket the swap so that views drop their old indexes.
    if (cells.size() != m_cells.size()) {
        beginResetModel();
        m_cells = std::move(cells);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == m_cells[i])
            continue;
        // Stored before the signal, because views answer it by reading data again. A new tip limit
        // thus refreshes one row.
        m_cells[i] = std::move(cells[i]);
        const QModelIndex changed = index(static_cast<int>(i));
        Q_EMIT dataChanged(changed, changed);
    }
}

int MenuTableModel::rowCount(const QModelIndex &parent) const
{
    // Rows of a flat list have no children, so a valid parent counts none.
    return parent.isValid() ? 0 : static_cast<int>(m_cells.size());
}

QVariant MenuTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= m_cells.size())
        return {};
    const SideCell &cell = m_cells[static_cast<std::size_t>(index.row())];
    switch (role) {
    case MenuRowRole:
        return QVariant::fromValue(static_cast<int>(cell.menuRow));
    case SectionRole:
        return cell.section;
    case RowRole:
        return cell.row;
    case IconRole:
        return cell.icon;
    case Qt::DisplayRole:
    case TitleRole:
        return cell.title;
    case LimitRole:
        return cell.limit;
    case LimitHiddenRole:
        return cell.limitHidden;
    case CornersRole:
        return static_cast<int>(cell.corners);
    case SeparatorHiddenRole:
        return cell.separatorHidden;
    case AccessibleNameRole:
        return cell.accessibleName();
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuTableModel::roleNames() const
{
    return { { MenuRowRole, "menuRow" }, { SectionRole, "section" }, { RowRole, "row" }, { IconRole, "icon" },
        { TitleRole, "title" }, { LimitRole, "limit" }, { LimitHiddenRole, "limitHidden" }, { CornersRole, "corners" },
        { SeparatorHiddenRole, "separatorHidden" }, { AccessibleNameRole, "accessibleName" } };
}

} // namespace corvella
