#pragma once

#include "screens/menu/SideCell.h"

#include <QAbstractListModel>

#include <vector>

namespace corvella {

// The menu's rows in order, section by section, for the view's list. A
// reload with the same rows updates them in place, so the list keeps its
// current row and scroll position.
class MenuTableModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        MenuRowRole = Qt::UserRole + 1,
        SectionRole,
        RowRole,
        IconRole,
        TitleRole,
        LimitRole,
        LimitHiddenRole,
        CornersRole,
        SeparatorHiddenRole,
        AccessibleNameRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setCells(std::vector<SideCell> cells);
    [[nodiscard]] const std::vector<SideCell> &cells() const { return m_cells; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<SideCell> m_cells;
};

} // namespace corvella
