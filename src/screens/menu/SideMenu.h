#pragma once

#include "platform/ScreenController.h"
#include "platform/ThemeLook.h"
#include "screens/menu/Limit.h"
#include "screens/menu/MenuTableModel.h"
#include "screens/menu/SideCell.h"

#include <QPointF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace corvella {

class LimitPicker;
struct PlatformServices;

// The side menu: nine rows in three groups (theme and limits, store and
// support, the legal documents), painted with the current theme, showing the
// two limits, and starting one action per row. Every row tap first asks
// the home screen to put its keyboard away (keyboardDismissRequested). The
// menu lives as long as its container and repaints whenever a theme is chosen.
// The base named in full: the QML type registrar knows it by that name alone.
class SideMenu final : public corvella::ScreenController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The side menu comes from the screen catalogue")
    // A model for the view's list alone: QML reads nothing of it but its rows.
    Q_PROPERTY(QObject *table READ table CONSTANT)
    Q_PROPERTY(corvella::ThemeLook *look READ look CONSTANT)
    // The window is wide enough for the pad layout: taller rows, larger
    // text, wider margins. Follows the window as it is resized.
    Q_PROPERTY(bool pad READ isPad NOTIFY padChanged)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY padChanged)
    Q_PROPERTY(double sectionGap READ sectionGap CONSTANT)
    Q_PROPERTY(double contentInsetTop READ contentInsetTop CONSTANT)
    Q_PROPERTY(double cornerRadius READ cornerRadius CONSTANT)

public:
    static constexpr auto viewSourceText = "qrc:/Corvella/Menu/SideMenuPage.qml";

    explicit SideMenu(const PlatformServices &services, QObject *parent = nullptr);
    ~SideMenu() override;

    void viewDidLoad() override;

    // The table: sections, rows, heights and each row's content.
    [[nodiscard]] int numberOfSections() const { return static_cast<int>(m_array.size()); }
    [[nodiscard]] int numberOfRows(int section) const;
    [[nodiscard]] double rowHeight() const;
    [[nodiscard]] SideCell cellForRow(int section, int row) const;
    // Asks for every row again: the limits and the row colours as they are now.
    void reloadData();

    // The person chose `row` (a click, or the keyboard). `menuOrigin` is the
    // menu's top-left corner in window coordinates (the pad's share popover
    // stands 100, 100 from it). A value that names no row does nothing.
    Q_INVOKABLE void chooseRow(corvella::menurow::MenuRow row, QPointF menuOrigin = {});
    // The menu button or Escape: the panel closes.
    Q_INVOKABLE void closeMenu();

    // Paints the menu for the stored theme: the plain look at once, a
    // theme's gradient a turn of the main queue later; both reload the table.
    void setGradient();

    // Opens the picker for one of the limits over the menu.
    void openLimitPicker(const Limit &limit);
    // What "Select" on a limit picker does: store the number, reload, and
    // tell the home screen.
    void storeLimit(const Limit &limit, const QString &chosen);

    [[nodiscard]] QAbstractItemModel *table() { return &m_table; }
    [[nodiscard]] const MenuTableModel &tableModel() const { return m_table; }
    [[nodiscard]] ThemeLook *look() { return &m_look; }
    [[nodiscard]] bool isPad() const;
    [[nodiscard]] static double sectionGap();
    [[nodiscard]] static double contentInsetTop();
    [[nodiscard]] static double cornerRadius();

Q_SIGNALS:
    void padChanged();
    // Before every row's action, and after a limit has been stored: the home
    // screen puts its keyboard away and reads the limits again.
    void keyboardDismissRequested();

private:
    void hideLeftPanel();
    void openThemeScreen();

    const PlatformServices &m_services;
    // Row titles by section, fixed when the menu is made.
    std::vector<QStringList> m_array;
    MenuTableModel m_table;
    ThemeLook m_look;
};

} // namespace corvella
