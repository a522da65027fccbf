/*
 * Keeps the selected index, the screen's colours and the swatch cells in step. prepare() loads the
 * patterns that later calls rely on, paints the stored theme and fills the grid; chooseTheme()
 * paints and configures again for a new row. Row 0 is the plain look and row n is pattern n - 1.
 * Surfaces and controls go to m_look, while the bar's colours are kept here and announced
 * together.
 */
#include "screens/theme/ThemeChooser.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/CurrentTheme.h"
#include "platform/MainQueue.h"
#include "platform/PlatformServices.h"
#include "platform/Window.h"
#include "themes/ThemeAppearance.h"
#include "themes/ThemeCatalogue.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace corvella {

// Only a reference is kept, so `services` has to outlive this object.
ThemeChooser::ThemeChooser(const PlatformServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{ }

QString ThemeChooser::title()
{
    return QCoreApplication::translate("Themes", titleText);
}

ThemeChooser::~ThemeChooser() = default;

double ThemeChooser::itemSideFor(double screenWidth, bool pad)
{
    // A phone 390 wide gives 130 - 15 = 115, a pad 1000 wide gives 250 - 15 = 235; very small
    // widths stop at 0.
    const double share = pad ? screenWidth * themeGrid::padShare : screenWidth / themeGrid::phoneColumns;
    return std::max(0.0, share - themeGrid::sideAllowance);
}

void ThemeChooser::prepare()
{
    // The loaded patterns double as the "already set up" mark, which also keeps the resize
    // connection from being made twice.
    if (m_gradients)
        return;
    m_gradients = gradientPatterns();
    const std::int64_t stored = m_services.theme.index();
    // Without the clamp the cast could wrap a large stored value onto a real row: 4294967297 would
    // become 1.
    setGradientIndex(static_cast<int>(
        std::clamp<std::int64_t>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    applyTheme(m_gradientIndex);

    updateItemSide();
    // The swatches follow the window as the user resizes it: three or four a
    // row, never two with a gap or seven small ones.
    connect(&m_services.window, &Window::sizeChanged, this, &ThemeChooser::updateItemSide);
    QStringList names { QCoreApplication::translate("Themes", plainLookName) };
    for (const GradientPattern &pattern : *m_gradients)
        names.append(QCoreApplication::translate("Themes", pattern.name().c_str()));
    // The cells must exist before reloadData(), which walks the grid's rows.
    m_grid.reset(names);
    reloadData();
}

int ThemeChooser::numberOfItems() const
{
    return m_gradients ? static_cast<int>(m_gradients->size()) + 1 : 0;
}

void ThemeChooser::configureCell(int row)
{
    if (row < 0 || row >= m_grid.rowCount())
        return;
    SwatchGrid::Cell cell = m_grid.cell(row);
    if (row == 0) {
        cell.plain = true;
        cell.painted = true;
    } else if (m_isFirst) {
        // Painted after the current event, when the cell has its final size.
        QPointer<ThemeChooser> self(this);
        m_services.mainQueue.async([self, row] {
            if (self)
                self->paintCell(row);
        });
    } else {
        cell.fill = gradientFill(row);
        cell.painted = true;
    }
    // Set on every path, so the mark shows even while a gradient is still waiting to be painted.
    cell.selected = row == m_gradientIndex;
    m_grid.setCell(row, cell);
}

void ThemeChooser::paintCell(int row)
{
    // Read afresh rather than captured when queued, so a selection mark that changed meanwhile is
    // kept.
    SwatchGrid::Cell cell = m_grid.cell(row);
    cell.fill = gradientFill(row);
    cell.painted = true;
    m_grid.setCell(row, cell);
}

ThemeGradient ThemeChooser::gradientFill(int row) const
{
    // Row 1 reads pattern 0; row 0 has no pattern and must not be passed.
    return ThemeGradient::from((*m_gradients)[static_cast<std::size_t>(row - 1)].gradient());
}

void ThemeChooser::reloadData()
{
    for (int row = 0; row < m_grid.rowCount(); ++row)
        configureCell(row);
}

void ThemeChooser::chooseTheme(int row)
{
    if (row < 0 || row >= numberOfItems())
        return;
    // Cleared before reloadData() below, which then fills the gradients directly instead of
    // queuing them.
    m_isFirst = false;
    setGradientIndex(row);
    // The screen shows the choice before anyone else hears of it.
    paint(CurrentTheme::chosenAppearance(row));
    m_services.theme.choose(row);
    reloadData();
}

void ThemeChooser::applyTheme(std::int64_t themeIndex)
{
    paint(m_services.theme.appearance(themeIndex));
}

void ThemeChooser::paint(const ThemeAppearance &appearance)
{
    m_look.applySurfaces(appearance);
    m_look.applyControls(appearance);
    m_barTitleColor = ThemePaint::from(appearance.barTitle);
    m_barTint = ThemePaint::from(appearance.barTint);
    m_barTextHalo = ThemePaint::from(appearance.textHalo);
    Q_EMIT barLookChanged();
}

void ThemeChooser::goBack()
{
    Q_EMIT backRequested();
}

void ThemeChooser::setGradientIndex(int index)
{
    if (index == m_gradientIndex)
        return;
    m_gradientIndex = index;
    Q_EMIT gradientIndexChanged();
}

void ThemeChooser::updateItemSide()
{
    const Window &shown = m_services.window;
    const double side = itemSideFor(shown.width(), shown.isWide());
    // qFuzzyCompare is a relative test that fails around zero; sides are never negative, so adding
    // 1 to both keeps it meaningful.
    if (qFuzzyCompare(side + 1.0, m_itemSide + 1.0))
        return;
    m_itemSide = side;
    Q_EMIT itemSideChanged();
}

} // namespace corvella
