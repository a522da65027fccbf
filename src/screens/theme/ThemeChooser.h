#pragma once

#include "platform/ThemeLook.h"
#include "screens/theme/SwatchGrid.h"
#include "themes/GradientPattern.h"
#include <QObject>

#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace corvella {

struct PlatformServices;
struct ThemeAppearance;
class Window;

// The swatch grid: it scrolls vertically, its items are square, with gaps of
// 10 between them and room below the last row.
namespace themeGrid {
inline constexpr double minimumLineSpacing = 10.0;
inline constexpr double minimumInteritemSpacing = 10.0;
inline constexpr double insetTop = 10.0;
inline constexpr double insetLeft = 10.0;
inline constexpr double insetBottom = 70.0;
inline constexpr double insetRight = 10.0;
// The side is a share of the screen's width less this much: a third on a
// phone, a quarter on a pad.
inline constexpr double phoneColumns = 3.0;
inline constexpr double padShare = 0.25;
inline constexpr double sideAllowance = 15.0;
} // namespace themeGrid

// The theme screen: the plain look and the catalogue's themes as a grid of
// swatches. Choosing one makes it the current theme at once: the screen
// repaints itself, the current theme stores it and tells the side menu, and
// the home screen repaints when it next appears. The screen stays open; the user
// leaves it with the bar's back control (backRequested).
//
// Until the first choice the swatches' gradients are painted a turn of the
// main queue after their cells are configured; from the first choice on
// they are painted at once.
class ThemeChooser final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the theme screen")

    Q_PROPERTY(corvella::ThemeLook *look READ look CONSTANT FINAL)
    // A model for the view's grid alone: QML reads nothing of it but its cells.
    Q_PROPERTY(QObject *swatches READ swatches CONSTANT FINAL)
    // The selected cell, equal to the stored theme index.
    Q_PROPERTY(int gradientIndex READ gradientIndex NOTIFY gradientIndexChanged FINAL)
    // The side of every swatch, from the window's width as it is now.
    Q_PROPERTY(double itemSide READ itemSide NOTIFY itemSideChanged FINAL)
    Q_PROPERTY(double minimumLineSpacing READ minimumLineSpacing CONSTANT FINAL)
    Q_PROPERTY(double minimumInteritemSpacing READ minimumInteritemSpacing CONSTANT FINAL)
    Q_PROPERTY(double insetTop READ insetTop CONSTANT FINAL)
    Q_PROPERTY(double insetLeft READ insetLeft CONSTANT FINAL)
    Q_PROPERTY(double insetBottom READ insetBottom CONSTANT FINAL)
    Q_PROPERTY(double insetRight READ insetRight CONSTANT FINAL)
    // The page's bar: its title, and the colours of the title, of the back
    // control and of their outline over the theme, which runs under the bar.
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(corvella::ThemePaint barTitleColor READ barTitleColor NOTIFY barLookChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint barTint READ barTint NOTIFY barLookChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint barTextHalo READ barTextHalo NOTIFY barLookChanged FINAL)

public:
    // The screen's words are translated in the "Themes" context, as are the
    // catalogue's theme names.
    static constexpr auto titleText = QT_TRANSLATE_NOOP("Themes", "Theme");
    // The plain look's cell has no catalogue entry; this names it for
    // assistive technology.
    static constexpr auto plainLookName = QT_TRANSLATE_NOOP("Themes", "Default");

    explicit ThemeChooser(const PlatformServices &services, QObject *parent = nullptr);
    ~ThemeChooser() override;

    // Three swatches a row on a phone, four on a pad, from the width of the
    // screen the app is shown on.
    [[nodiscard]] static double itemSideFor(double screenWidth, bool pad);

    // Sets the screen up before its page is made: the catalogue, the stored
    // theme and the grid. Once.
    void prepare();

    // 24: the plain look and the 23 themes.
    [[nodiscard]] int numberOfItems() const;
    // The content of a cell: the plain ground or the theme's gradient, and
    // the selection mark when the cell is the selected one.
    void configureCell(int row);
    // Configures every cell again.
    void reloadData();
    Q_INVOKABLE void chooseTheme(int row);
    // Paints the screen and its bar for a stored theme index.
    void applyTheme(std::int64_t themeIndex);
    // The bar's back control, or the keyboard's: the page is to close.
    Q_INVOKABLE void goBack();

    [[nodiscard]] ThemeLook *look() { return &m_look; }
    [[nodiscard]] static QString title();
    [[nodiscard]] ThemePaint barTitleColor() const { return m_barTitleColor; }
    [[nodiscard]] ThemePaint barTint() const { return m_barTint; }
    [[nodiscard]] ThemePaint barTextHalo() const { return m_barTextHalo; }
    [[nodiscard]] SwatchGrid *swatches() { return &m_grid; }
    [[nodiscard]] int gradientIndex() const { return m_gradientIndex; }
    [[nodiscard]] double itemSide() const { return m_itemSide; }
    [[nodiscard]] bool isFirst() const { return m_isFirst; }
    [[nodiscard]] static double minimumLineSpacing() { return themeGrid::minimumLineSpacing; }
    [[nodiscard]] static double minimumInteritemSpacing() { return themeGrid::minimumInteritemSpacing; }
    [[nodiscard]] static double insetTop() { return themeGrid::insetTop; }
    [[nodiscard]] static double insetLeft() { return themeGrid::insetLeft; }
    [[nodiscard]] static double insetBottom() { return themeGrid::insetBottom; }
    [[nodiscard]] static double insetRight() { return themeGrid::insetRight; }

Q_SIGNALS:
    void gradientIndexChanged();
    void itemSideChanged();
    void barLookChanged();
    // The person is done here: the navigation takes the page away.
    void backRequested();

private:
    void setGradientIndex(int index);
    // The screen and its bar in `appearance`.
    void paint(const ThemeAppearance &appearance);
    void paintCell(int row);
    // The gradient of catalogue entry `row` (1 to 23) as the view paints it.
    [[nodiscard]] ThemeGradient gradientFill(int row) const;
    void updateItemSide();

    const PlatformServices &m_services;
    // The catalogue, absent until the screen has loaded.
    std::optional<std::vector<GradientPattern>> m_gradients;
    int m_gradientIndex = 0;
    bool m_isFirst = true;
    double m_itemSide = 0.0;
    ThemeLook m_look;
    ThemePaint m_barTitleColor;
    ThemePaint m_barTint;
    ThemePaint m_barTextHalo;
    SwatchGrid m_grid;
};

} // namespace corvella
