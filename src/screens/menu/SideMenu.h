#pragma once

#include "platform/ThemeLook.h"
#include "screens/menu/Limit.h"
#include "screens/menu/LimitPicker.h"
#include "screens/menu/MenuTableModel.h"
#include "screens/menu/SideCell.h"

#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace corvella {

struct PlatformServices;

// The side menu: nine rows in three groups (theme and limits, store and
// support, the legal documents), painted with the current theme, showing the
// two limits, and starting one action per row. Every row tap first asks
// the home screen to put its keyboard away (keyboardDismissRequested). The
// menu repaints whenever a theme is chosen; it asks for the theme page and
// for its panel to close by its signals, and holds the limit picker it opens.
class SideMenu final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the side menu")
    // A model for the view's list alone: QML reads nothing of it but its rows.
    Q_PROPERTY(QObject *table READ table CONSTANT FINAL)
    Q_PROPERTY(corvella::ThemeLook *look READ look CONSTANT FINAL)
    // The window is wide enough for the pad layout: taller rows, larger
    // text, wider margins. Follows the window as it is resized.
    Q_PROPERTY(bool pad READ isPad NOTIFY padChanged FINAL)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY padChanged FINAL)
    Q_PROPERTY(double sectionGap READ sectionGap CONSTANT FINAL)
    Q_PROPERTY(double contentInsetTop READ contentInsetTop CONSTANT FINAL)
    Q_PROPERTY(double cornerRadius READ cornerRadius CONSTANT FINAL)
    // The panel is open, or opening: false from the moment it starts to close.
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged FINAL)
    // The limit picker on show, if any.
    Q_PROPERTY(corvella::LimitPicker *limitPicker READ limitPicker NOTIFY limitPickerChanged FINAL)

public:
    // A closed picker outlives its view's fade by this much.
    static constexpr double closedPickerReleaseSeconds = 0.5;

    explicit SideMenu(const PlatformServices &services, QObject *parent = nullptr);
    ~SideMenu() override;

    // The table: sections, rows, heights and each row's content.
    [[nodiscard]] int numberOfSections() const { return static_cast<int>(m_array.size()); }
    [[nodiscard]] int numberOfRows(int section) const;
    [[nodiscard]] double rowHeight() const;
    [[nodiscard]] SideCell cellForRow(int section, int row) const;
    // Asks for every row again: the limits and the row colours as they are now.
    void reloadData();

    [[nodiscard]] bool isOpen() const { return m_open; }
    void setOpen(bool open);

    // The person chose `row` (a click, or the keyboard); nothing while the
    // panel closes. `menuOrigin` is the
    // menu's top-left corner in window coordinates (the pad's share popover
    // stands 100, 100 from it). A value that names no row does nothing.
    Q_INVOKABLE void chooseRow(corvella::menurow::MenuRow row, QPointF menuOrigin = {});
    // The menu button or Escape: the panel closes.
    Q_INVOKABLE void closeMenu();

    // Paints the menu for the stored theme: the plain look at once, a
    // theme's gradient a turn of the main queue later; both reload the table.
    void setGradient();

    // Opens the picker for one of the limits over the menu (a picker on show
    // closes first).
    void openLimitPicker(const Limit &limit);
    // What "Select" on a limit picker does: store the number, reload, and
    // tell the home screen.
    void storeLimit(const Limit &limit, const QString &chosen);

    [[nodiscard]] QAbstractItemModel *table() { return &m_table; }
    [[nodiscard]] const MenuTableModel &tableModel() const { return m_table; }
    [[nodiscard]] ThemeLook *look() { return &m_look; }
    [[nodiscard]] LimitPicker *limitPicker() const { return m_picker; }
    [[nodiscard]] bool isPad() const;
    [[nodiscard]] static double sectionGap();
    [[nodiscard]] static double contentInsetTop();
    [[nodiscard]] static double cornerRadius();

Q_SIGNALS:
    void padChanged();
    // Before every row's action, and after a limit has been stored: the home
    // screen puts its keyboard away and reads the limits again.
    void keyboardDismissRequested();
    // The panel is to close (a row's action, the menu button, Escape).
    void closeRequested();
    // The theme page is wanted (its row); the navigation shows one at a time.
    void themePageRequested();
    void openChanged();
    void limitPickerChanged();

private:
    void hideLeftPanel();
    void openThemeScreen();
    void closeLimitPicker();

    const PlatformServices &m_services;
    // Row titles by section, fixed when the menu is made.
    std::vector<QStringList> m_array;
    MenuTableModel m_table;
    ThemeLook m_look;
    bool m_open = false;
    QPointer<LimitPicker> m_picker;
};

} // namespace corvella
