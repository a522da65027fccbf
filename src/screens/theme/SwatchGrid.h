#pragma once

#include "platform/ThemeLook.h"

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace corvella {

// The theme screen's grid as its view sees it: one cell per stored theme
// index, each with the theme's name, what has been painted into it so far
// and whether it carries the selection mark. The screen configures the
// cells; the grid only holds them and tells the view what changed.
class SwatchGrid final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        ThemeNameRole = Qt::UserRole + 1,
        // The cell shows the plain look's grouped background.
        PlainRole,
        // The gradient painted into the cell; invalid until it is painted.
        FillRole,
        PaintedRole,
        SelectedRole,
    };

    struct Cell
    {
        QString themeName;
        bool plain = false;
        ThemeGradient fill;
        bool painted = false;
        bool selected = false;
        bool operator==(const Cell &) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // Starts over with one empty cell per name.
    void reset(const QStringList &themeNames);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const Cell &cell(int row) const { return m_cells.at(static_cast<std::size_t>(row)); }
    // Announces the cell only when it really changed.
    void setCell(int row, const Cell &changed);

private:
    std::vector<Cell> m_cells;
};

} // namespace corvella
