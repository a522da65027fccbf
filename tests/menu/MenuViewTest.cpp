/*
 * Drives the menu and its pickers through a real QML window, sending keys, clicks, wheel turns and
 * drags, and checks what reaches the settings, the URL opener, the presenter and the panel. Each
 * test calls open() first, which builds the window around the fixture's menu. A picker the menu
 * asks for stays with the presenter until showPicker() hands it to the window. Input helpers end
 * with turn(), so a check that follows sees the queued work done. The parameterised tests at the
 * end save pictures of the menu and pickers under several themes.
 */
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "core/SettingsKeys.h"
#include "corvella/BuildConfig.h"
#include "menu/BuildText.h"
#include "menu/MenuFixture.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdlib>
#include <memory>

// A statically linked QML module is registered only if its plugin is referenced from C++; without
// these two lines the linker may drop them and the imports in the QML text below would fail.
Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_MenuPlugin)

namespace corvella::testing {
namespace {

// The menu's real view in an offscreen window, with the picker the menu
// opens shown over it as the app shows it; used with keys and the mouse.
class MenuView : public MenuFixture
{
protected:
    // Runs once per suite, and MenuShots inherits it as a suite of its own, so one process may
    // call it twice.
    static void SetUpTestSuite() { startOffscreenQuick(); }

    // The window goes first because its bindings refer to the menu and picker, which belong to the
    // fixture. The palette is application-wide, so a dark one left by a screenshot would colour
    // the tests after it.
    void TearDown() override
    {
        window.reset();
        QGuiApplication::setPalette(QPalette());
        MenuFixture::TearDown();
    }

    void open(bool pad, QSize size)
    {
        show(pad);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The Loader builds the picker's view only while `picker` is set, then gives it the focus
        // so that keys go to the picker instead of the menu below it.
        component.setData(R"(import QtQuick
import Corvella.Menu
Window {
    id: window
    required property LeftmenuVC menu
    property PickerViewController picker: null
    visible: true
    color: "black"
    LeftmenuView { anchors.fill: parent; controller: window.menu }
    Loader {
        anchors.fill: parent
        active: window.picker !== null
        sourceComponent: PickerView { controller: window.picker }
        onLoaded: item.forceActiveFocus()
    }
})",
            QUrl(QStringLiteral("file:///menu-window.qml")));
        // `menu` is a required property, so it has to be supplied during creation; setting it
        // afterwards would be too late. A failed creation or a root that is no window gives null,
        // reported by the check below.
        window.reset(qobject_cast<QQuickWindow *>(
            component.createWithInitialProperties({ { QStringLiteral("menu"), QVariant::fromValue(menu) } })));
        ASSERT_NE(window, nullptr) << qPrintable(component.errorString());
        window->resize(size);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        turn();
    }

    // Shows the picker the menu opened, as the window's presenter would.
    void showPicker()
    {
        ASSERT_NE(picker(), nullptr);
        window->setProperty("picker", QVariant::fromValue(picker()));
        ASSERT_TRUE(spinUntil([this] { return item("pickerView") != nullptr; }));
        turn();
    }

    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return findItem(window->contentItem(), QString::fromLatin1(name));
    }

    // Queued work may cause Qt events, and handling those may queue more work; the second drain
    // runs that too, so one call covers the round trip.
    void turn()
    {
        p.mainQueue.drain();
        QCoreApplication::processEvents();
        p.mainQueue.drain();
    }

    void key(Qt::Key k)
    {
        QTest::keyClick(window.get(), k);
        turn();
    }

    void click(QQuickItem *target)
    {
        ASSERT_NE(target, nullptr);
        // The mouse functions take window positions, so the item's own centre is mapped to the
        // scene first.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        turn();
    }

    // The angle is in eighths of a degree, 120 for one notch. A negative angle moves the wheel to
    // higher rows.
    void wheelAt(QQuickItem *target, int angle)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QWheelEvent event(centre, window->mapToGlobal(centre.toPoint()), {}, { 0, angle }, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.get(), &event);
        turn();
    }

    // The row the view shows, which can trail the controller's selectedRow() while the wheel is
    // still moving.
    [[nodiscard]] int wheelRow() const { return item("pickerView")->property("currentIndex").toInt(); }

    void screenshot(const QString &name)
    {
        turn();
        // Keeps events running a little longer so that movement or fading can settle before the
        // picture is taken.
        QTest::qWait(350);
        // Saving an image does not create its directory; mkpath also succeeds when the directory
        // is already there.
        QDir().mkpath(QStringLiteral(CORVELLA_SCREENSHOT_DIR));
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QStringLiteral(CORVELLA_SCREENSHOT_DIR "/%1.png").arg(name)));
    }

    // Declared before the window so that it is destroyed after it: the engine must outlive the
    // objects it created.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(MenuView, UpAndDownWalkTheRowsEnterStartsOneEscapeClosesThePanel)
{
    open(false, { 350, 844 });
    QQuickItem *table = item("menuTable");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(spinUntil([table] { return table->hasActiveFocus(); }));
    EXPECT_EQ(table->property("currentIndex").toInt(), 0);

    // From row 0, two steps down reach row 2, the maximum split.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    PickerViewController *shown = picker();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleString(), QStringLiteral("Select Maximum Split"));
    // showPicker() was not called, so the table still has the keys and stands on row 2; the next
    // Down crosses into the second group.
    p.presenter.dismissModal(shown);

    // Down past the groups to "Rate Us"; Space starts it too.
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    EXPECT_EQ(p.urlOpener.opened, QList<QUrl> { QUrl(buildText(build::reviewPageURL())) });
    // One post for each row started, by Return and by Space.
    EXPECT_EQ(hideKeyboardPosts, 2);

    key(Qt::Key_Escape);
    EXPECT_FALSE(container->isLeftPanelShown());
}

TEST_F(MenuView, AClickStartsARowAndTheMenuButtonClosesThePanel)
{
    open(true, { 512, 768 });
    click(item("menuRow2-0"));
    EXPECT_EQ(p.urlOpener.opened, QList<QUrl> { QUrl(buildText(build::privacyPolicyURL)) });
    // Shows the panel again so the close button has something to close, whatever starting the row
    // did to it.
    container->showLeftView(true);
    click(item("menuCloseButton"));
    EXPECT_FALSE(container->isLeftPanelShown());
}

TEST_F(MenuView, TabReachesTheMenuButtonAndComesBackToTheRows)
{
    open(false, { 350, 844 });
    QQuickItem *table = item("menuTable");
    QQuickItem *button = item("menuCloseButton");
    ASSERT_TRUE(spinUntil([table] { return table->hasActiveFocus(); }));
    key(Qt::Key_Tab);
    EXPECT_TRUE(button->hasActiveFocus());
    key(Qt::Key_Tab);
    EXPECT_TRUE(table->hasActiveFocus());
    key(Qt::Key_Backtab);
    ASSERT_TRUE(button->hasActiveFocus());
    key(Qt::Key_Space);
    EXPECT_FALSE(container->isLeftPanelShown());
    // Closing the menu starts no row, so nothing is posted.
    EXPECT_EQ(hideKeyboardPosts, 0);
}

TEST_F(MenuView, EveryRowTellsAScreenReaderWhatItIsAndShows)
{
    open(false, { 350, 844 });
    // A row with a value is spoken as its title, a comma and the value; the others by title alone.
    const std::pair<const char *, const char *> rows[] = { { "menuRow0-0", "Theme" },
        { "menuRow0-1", "Maximum Tip, 30%" }, { "menuRow0-2", "Maximum Split, 30" }, { "menuRow1-0", "Rate Us" },
        { "menuRow1-1", "Share" }, { "menuRow1-2", "Help" }, { "menuRow1-3", "More Apps" },
        { "menuRow2-0", "Privacy Policy" }, { "menuRow2-1", "Terms Of Use" }, { "menuCloseButton", "Close menu" } };
    for (const auto &[name, spoken] : rows) {
        QQuickItem *row = item(name);
        ASSERT_NE(row, nullptr) << name;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(row);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(spoken)) << name;
        EXPECT_EQ(accessible->role(), QAccessible::Button) << name;
    }
}

TEST_F(MenuView, AThemeChosenElsewhereRepaintsTheOpenMenu)
{
    open(false, { 350, 844 });
    QQuickItem *title = item("menuRow1-1")->findChild<QQuickItem *>(QStringLiteral("lblName"));
    ASSERT_NE(title, nullptr);
    // Without this check, a title that was white from the start would pass the test unchanged.
    EXPECT_NE(title->property("color").value<QColor>(), QColor(Qt::white));

    // Both settings are stored before the post, so whoever reads them on "changeBG" finds the new
    // theme.
    p.settings.setValue("2E3192", keys::btnColor);
    p.settings.setInteger(1, keys::bgColor);
    p.notifications.post(QStringLiteral("changeBG"));
    turn();
    EXPECT_EQ(title->property("color").value<QColor>(), QColor(Qt::white));
    const QImage image = window->grabWindow();
    // The gradient runs from the accent at the top left.
    const QColor corner = image.pixelColor(2, 2);
    // The accent 2E3192 has blue 0x92, or 146, so 135 to 157 passes; the sampled pixel lies
    // slightly inside the gradient.
    EXPECT_LT(std::abs(corner.blue() - 0x92), 12) << corner.name().toStdString();
}

TEST_F(MenuView, TheThousandRowWheelOpensOnTheStoredValueAndFollowsTheMouseWheelAndDragging)
{
    open(false, { 390, 844 });
    menu->didSelectRow(0, 2);
    showPicker();
    PickerViewController *shown = picker();
    ASSERT_NE(shown, nullptr);
    QQuickItem *wheel = item("pickerView");
    EXPECT_EQ(wheel->property("count").toInt(), 1000);
    // Rows count from 0 and values from 1, so the stored 30 is row 29.
    EXPECT_EQ(wheelRow(), 29);

    wheelAt(wheel, -120);
    wheelAt(wheel, -120);
    EXPECT_EQ(shown->selectedRow(), 31);
    wheelAt(wheel, 120);
    EXPECT_EQ(shown->selectedRow(), 30);
    ASSERT_TRUE(spinUntil([this] { return wheelRow() == 30; }));

    // Dragged up by about three rows, slowly enough not to fling.
    const QPoint from = wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2)).toPoint();
    // Twelve moves of 10 pixels, 20 ms apart, make a drag of 120 pixels. Where it settles is not
    // fixed, so the checks ask only for a row past 30 on which view and controller agree.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(window.get(), from - QPoint(0, step * 10));
        QTest::qWait(20);
    }
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 120));
    ASSERT_TRUE(spinUntil([wheel] { return !wheel->property("moving").toBool(); }));
    EXPECT_GT(wheelRow(), 30);
    EXPECT_EQ(shown->selectedRow(), wheelRow()) << "the wheel's row is the one Select takes";

    key(Qt::Key_Escape);
    EXPECT_TRUE(p.presenter.modals.empty());
    // Escape discards the choice: the wheel has moved on, yet the stored value is still 30.
    EXPECT_EQ(p.settings.integerForKey(keys::maxPerson), 30);
}

TEST_F(MenuView, EnterSelectsTheWheelsRow)
{
    open(false, { 390, 844 });
    menu->didSelectRow(0, 1);
    showPicker();
    // End jumps to the last row, whose value is 100.
    key(Qt::Key_End);
    key(Qt::Key_Enter);
    EXPECT_EQ(p.settings.integerForKey(keys::maxTip), 100);
    EXPECT_TRUE(p.presenter.modals.empty());
}

// One picture: `theme` and `accent` go into the background and button colour settings. `pickerRow`
// is the row of the first group to start, 1 for the tip and 2 for the split. `name` serves as both
// file name and test name, so it must be unique and hold only letters, digits and underscores.
struct Shot
{
    const char *name;
    bool pad;
    bool dark;
    std::int64_t theme;
    const char *accent;
    int pickerRow; // 0: the menu alone
};

class MenuShots : public MenuView, public ::testing::WithParamInterface<Shot>
{
};

TEST_P(MenuShots, Screenshot)
{
    const Shot &s = GetParam();
    // Palette and settings are in place before the window opens, so its first painting already
    // uses them and no "changeBG" is needed.
    QGuiApplication::setPalette(s.dark ? darkPalette() : QPalette());
    p.settings.setInteger(s.theme, keys::bgColor);
    p.settings.setValue(s.accent, keys::btnColor);
    p.settings.setInteger(12, keys::maxTip);
    open(s.pad, s.pad ? QSize(512, 768) : QSize(350, 844));
    if (s.pickerRow > 0) {
        menu->didSelectRow(0, s.pickerRow);
        showPicker();
    }
    screenshot(QString::fromLatin1(s.name));
}

INSTANTIATE_TEST_SUITE_P(Looks, MenuShots,
    ::testing::Values(Shot { "menu_phone_light", false, false, 0, "white", 0 },
        Shot { "menu_phone_dark", false, true, 0, "white", 0 },
        Shot { "menu_phone_ocean_blue", false, false, 1, "2E3192", 0 },
        Shot { "menu_phone_reflex_silver", false, false, 12, "808080", 0 },
        Shot { "menu_phone_argon", false, false, 23, "03001e", 0 },
        Shot { "menu_pad_light", true, false, 0, "white", 0 }, Shot { "menu_pad_dark", true, true, 0, "white", 0 },
        Shot { "menu_pad_ocean_blue", true, false, 1, "2E3192", 0 },
        Shot { "menu_pad_argon", true, false, 23, "03001e", 0 },
        Shot { "picker_tip_phone_light", false, false, 0, "white", 1 },
        Shot { "picker_split_phone_dark", false, true, 0, "white", 2 },
        Shot { "picker_split_phone_ocean_blue", false, false, 1, "2E3192", 2 },
        Shot { "picker_tip_pad_light", true, false, 0, "white", 1 },
        Shot { "picker_split_pad_dark", true, true, 0, "white", 2 }),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace corvella::testing
