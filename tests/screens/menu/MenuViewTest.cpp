/*
 * Shows the side menu's real QML view in an offscreen window and works it with keys, clicks, the
 * mouse wheel and dragging. open() must come first: it makes the menu through the fixture and then
 * the window around it. A picker appears in that window only once a row has been chosen and
 * showPicker() has handed it over. Input helpers end in turn(), so a test can check the menu, the
 * settings and the fake platform straight afterwards. The last part grabs the window as an image
 * and compares pixels and sizes with the expected look.
 */
#include "common/LookProbe.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "core/SettingsKeys.h"
#include "corvella/BuildConfig.h"
#include "screens/menu/BuildText.h"
#include "screens/menu/MenuFixture.h"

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

// Links in the static QML modules that the import in open() needs. The macros refer to functions
// at global scope, so they must stand outside the namespace.
Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_MenuPlugin)

namespace corvella::testing {
namespace {

// The menu's real view in an offscreen window, with the picker the menu
// opens shown over it as the app shows it; used with keys and the mouse.
class MenuView : public MenuFixture
{
protected:
    // Hides the fixture's function of the same name, so googletest calls this one and the
    // application is started for offscreen drawing.
    static void SetUpTestSuite() { startOffscreenQuick(); }

    void TearDown() override
    {
        // The window goes first, while the menu it shows is still alive. The palette belongs to
        // the whole application and would carry a dark look over into the next test.
        window.reset();
        QGuiApplication::setPalette(QPalette());
        MenuFixture::TearDown();
    }

    // Two sizes are at work: show() gives the app's window a phone's or a pad's size, while size
    // is that of the test window, which holds just the panel.
    void open(bool pad, QSize size)
    {
        show(pad);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The loader stays empty until the picker property is set. It then builds the dialog over
        // the menu and gives it the focus, so that keys reach the picker and not the rows below.
        // The URL only gives the text a base for relative names.
        component.setData(R"(import QtQuick
import Corvella.Menu
Window {
    id: window
    required property SideMenu menu
    property LimitPicker picker: null
    visible: true
    color: "black"
    SideMenuPage { anchors.fill: parent; screen: window.menu }
    Loader {
        anchors.fill: parent
        active: window.picker !== null
        sourceComponent: LimitPickerDialog { screen: window.picker }
        onLoaded: item.forceActiveFocus()
    }
})",
            QUrl(QStringLiteral("file:///menu-window.qml")));
        // The menu is a required property, so it has to be passed at creation; setting it
        // afterwards would be too late. If creation fails the cast gives null, and the check
        // prints the component's errors.
        window.reset(qobject_cast<QQuickWindow *>(
            component.createWithInitialProperties({ { QStringLiteral("menu"), QVariant::fromValue(menu) } })));
        ASSERT_NE(window, nullptr) << qPrintable(component.errorString());
        window->resize(size);
        // Tests wait for items to have active focus, which calls for an active window.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        turn();
    }

    // Shows the picker the menu opened, as the window's presenter would.
    void showPicker()
    {
        // A row that opens a picker must have been chosen before.
        ASSERT_NE(picker(), nullptr);
        window->setProperty("picker", QVariant::fromValue(picker()));
        ASSERT_TRUE(spinUntil([this] { return item("pickerView") != nullptr; }));
        turn();
    }

    // Gives null while the view has no such item, which is what showPicker() polls for.
    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return findItem(window->contentItem(), QString::fromLatin1(name));
    }

    // Drains the queue on both sides of the events: work already queued may post events, and
    // handling those may queue more work.
    void turn()
    {
        p.mainQueue.drain();
        QCoreApplication::processEvents();
        p.mainQueue.drain();
    }

    // The key goes to the window, so the item with the focus receives it.
    void key(Qt::Key k)
    {
        QTest::keyClick(window.get(), k);
        turn();
    }

    // The centre is worked out in the item's own coordinates and then mapped to the scene: an
    // unscaled item of 40 by 20 placed at (10, 100) is clicked at (30, 110).
    void click(QQuickItem *target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        turn();
    }

    // The angle is in eighths of a degree, so 120 is one notch of a common mouse wheel. A negative
    // angle turns towards the user, to later rows.
    void wheelAt(QQuickItem *target, int angle)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QWheelEvent event(centre, window->mapToGlobal(centre.toPoint()), {}, { 0, angle }, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.get(), &event);
        turn();
    }

    // The row the view stands on. It can lag behind the picker's selectedRow() while the wheel is
    // still moving.
    [[nodiscard]] int wheelRow() const { return item("pickerView")->property("currentIndex").toInt(); }

    // Declared before the window so that it is destroyed after it: the window's QML objects need
    // their engine.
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

    // Two steps down from row 0 reach the third row, Maximum Split.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    LimitPicker *shown = picker();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleString(), QStringLiteral("Select Maximum Split"));
    // The picker was never put in the window, so the table still has the focus and the next keys
    // go on from the same row.
    shown->cancel();

    // Down past the groups to "Rate Us"; Space starts it too.
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    EXPECT_EQ(p.urlOpener.opened, QList<QUrl> { QUrl(buildText(build::reviewPageURL())) });
    // One for each of the two rows started; cancelling the picker added none.
    EXPECT_EQ(hideKeyboardPosts, 2);

    key(Qt::Key_Escape);
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(MenuView, AClickStartsARowAndTheMenuButtonClosesThePanel)
{
    open(true, { 512, 768 });
    click(item("menuRow2-0"));
    EXPECT_EQ(p.urlOpener.opened, QList<QUrl> { QUrl(buildText(build::privacyPolicyURL)) });
    // Opens the panel again whatever the row did to it, so that the check below depends on the
    // button alone.
    menu->setOpen(true);
    click(item("menuCloseButton"));
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(MenuView, TabReachesTheMenuButtonAndComesBackToTheRows)
{
    open(false, { 350, 844 });
    QQuickItem *table = item("menuTable");
    QQuickItem *button = item("menuCloseButton");
    ASSERT_TRUE(spinUntil([table] { return table->hasActiveFocus(); }));
    // The rows are one stop and the button the other, so Tab twice comes back to the rows, and
    // Shift+Tab from there wraps round to the button.
    key(Qt::Key_Tab);
    EXPECT_TRUE(button->hasActiveFocus());
    key(Qt::Key_Tab);
    EXPECT_TRUE(table->hasActiveFocus());
    key(Qt::Key_Backtab);
    ASSERT_TRUE(button->hasActiveFocus());
    key(Qt::Key_Space);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(hideKeyboardPosts, 0);
}

// Escape closes the panel wherever the keyboard is in the menu, and puts
// nothing else away.
TEST_F(MenuView, EscapeClosesThePanelFromTheRowsAndFromTheMenuButton)
{
    open(false, { 350, 844 });
    for (const char *name : { "menuTable", "menuCloseButton" }) {
        SCOPED_TRACE(name);
        // The pass before has closed the panel.
        menu->setOpen(true);
        QQuickItem *focused = item(name);
        ASSERT_NE(focused, nullptr);
        focused->forceActiveFocus(Qt::TabFocusReason);
        turn();
        ASSERT_TRUE(focused->hasActiveFocus());
        ASSERT_TRUE(menu->isOpen());
        key(Qt::Key_Escape);
        EXPECT_FALSE(menu->isOpen());
        EXPECT_EQ(hideKeyboardPosts, 0);
        EXPECT_EQ(picker(), nullptr);
    }
}

TEST_F(MenuView, EveryRowTellsAScreenReaderWhatItIsAndShows)
{
    open(false, { 350, 844 });
    // A row with a limit is spoken as title, comma and value. The values are the defaults of 30
    // seeded in SetUp().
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
    QQuickItem *title = item("menuRow1-1")->findChild<QQuickItem *>(QStringLiteral("rowTitle"));
    ASSERT_NE(title, nullptr);
    // Makes sure the title is not white to begin with, or the check after the change would prove
    // nothing.
    EXPECT_NE(title->property("color").value<QColor>(), QColor(Qt::white));

    // The choice goes through the theme and not through the menu, which has to notice it by
    // itself.
    p.theme.choose(1);
    turn();
    EXPECT_EQ(title->property("color").value<QColor>(), QColor(Qt::white));
    const QImage image = window->grabWindow();
    // The gradient runs from the accent at the top left.
    const QColor corner = image.pixelColor(2, 2);
    // 0x92 is the blue part of this theme's accent, 2E3192. The pixel lies a little way into the
    // gradient, so a difference of up to 11 is accepted.
    EXPECT_LT(std::abs(corner.blue() - 0x92), 12) << corner.name().toStdString();
}

TEST_F(MenuView, TheThousandRowWheelOpensOnTheStoredValueAndFollowsTheMouseWheelAndDragging)
{
    open(false, { 390, 844 });
    menu->chooseRow(MenuRow::MaximumSplit);
    showPicker();
    LimitPicker *shown = picker();
    ASSERT_NE(shown, nullptr);
    QQuickItem *wheel = item("pickerView");
    EXPECT_EQ(wheel->property("count").toInt(), 1000);
    // Rows count from 0 and values from 1, so the stored 30 is row 29.
    EXPECT_EQ(wheelRow(), 29);

    // Two notches down lead from row 29 to 31, and one up to 30. The picker knows its row at once,
    // while the view may still be turning, hence the wait for wheelRow().
    wheelAt(wheel, -120);
    wheelAt(wheel, -120);
    EXPECT_EQ(shown->selectedRow(), 31);
    wheelAt(wheel, 120);
    EXPECT_EQ(shown->selectedRow(), 30);
    ASSERT_TRUE(spinUntil([this] { return wheelRow() == 30; }));

    // Dragged up by about three rows, slowly enough not to fling.
    const QPoint from = wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2)).toPoint();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, from);
    // Twelve moves of 10 pixels, 20 ms apart, make 120 pixels. The release happens at the last
    // point, so it adds no jump.
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(window.get(), from - QPoint(0, step * 10));
        QTest::qWait(20);
    }
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 120));
    // After the release the wheel still has to settle, and its row can change until it has.
    ASSERT_TRUE(spinUntil([wheel] { return !wheel->property("moving").toBool(); }));
    EXPECT_GT(wheelRow(), 30);
    EXPECT_EQ(shown->selectedRow(), wheelRow()) << "the wheel's row is the one Select takes";

    key(Qt::Key_Escape);
    EXPECT_EQ(picker(), nullptr);
    // Still the value from before: Escape drops the row the wheel was dragged to.
    EXPECT_EQ(p.settings.integerForKey(keys::maxPerson), 30);
}

TEST_F(MenuView, EnterSelectsTheWheelsRow)
{
    open(false, { 390, 844 });
    menu->chooseRow(MenuRow::MaximumTip);
    showPicker();
    // End goes to row 99, which stands for 100. Key_Enter is the keypad's key; the menu's rows are
    // tried with Key_Return.
    key(Qt::Key_End);
    key(Qt::Key_Enter);
    EXPECT_EQ(p.settings.integerForKey(keys::maxTip), 100);
    EXPECT_EQ(picker(), nullptr);
}

// ---- What each look and layout shows --------------------------------------

struct Shot
{
    // Names both the picture and the test, so it may hold only letters, digits and underscores.
    const char *name;
    bool pad;
    bool dark;
    // Stored as the background setting, with accent as the button colour; look must be the one
    // that belongs to this pair.
    std::int64_t theme;
    const char *accent;
    int pickerRow; // 0: the menu alone
    const ExpectedLook *look;
};

// Each row is kept as a picture for a person to look at, and checks what the
// picture must show: the menu's background and rows in the look, or the
// picker in the palette's colours over the dimmed menu, at a phone's or a
// pad's sizes.
class MenuShots : public MenuView, public ::testing::WithParamInterface<Shot>
{
protected:
    // A missing item gives an empty rectangle, so the size checks fail without a null pointer
    // being followed.
    [[nodiscard]] QRectF sceneRect(const QQuickItem *found) const
    {
        return found ? found->mapRectToScene(found->boundingRect()) : QRectF();
    }

    // Saves before anything is compared, so the picture is there to look at when a check fails.
    QImage picture(const QString &name)
    {
        turn();
        const QImage image = window->grabWindow();
        QDir().mkpath(QStringLiteral(CORVELLA_SCREENSHOT_DIR));
        EXPECT_TRUE(image.save(QStringLiteral(CORVELLA_SCREENSHOT_DIR "/%1.png").arg(name)));
        return image;
    }

    // A row of the menu: its card (the plain look's own colour, or the
    // accent at 30 % over the gradient seen in the gap straight above it),
    // its title and height. A row low in the menu lies far enough from where
    // a gradient starts (the accent itself) for the card's tint to show.
    void expectRow(const QImage &image, const Shot &s, const char *name)
    {
        SCOPED_TRACE(name);
        QQuickItem *row = item(name);
        ASSERT_NE(row, nullptr);
        const auto *card = row->findChild<QQuickItem *>(QStringLiteral("rowCard"));
        const auto *title = row->findChild<QQuickItem *>(QStringLiteral("rowTitle"));
        ASSERT_TRUE(card && title);
        const QRectF box = sceneRect(card);
        EXPECT_EQ(box.height(), s.pad ? 80 : 50);
        const int x = qRound(box.left()) + 6;
        const QColor inside = image.pixelColor(x, qRound(box.top()) + 8);
        // A look without a card colour of its own tints the gradient. With an accent blue of 146
        // over a gap blue of 200, the card's blue is 0.3 * 146 + 0.7 * 200, about 184. The gap is
        // read 13 pixels above the card's sample, where the gradient differs slightly, so the
        // tolerance is 5 and not 3.
        if (s.look->card.isValid()) {
            EXPECT_TRUE(colourNear(inside, s.look->card, 3)) << s.look->name << ": the row's card";
        } else {
            const QColor gap = image.pixelColor(x, qRound(box.top()) - 5);
            EXPECT_TRUE(colourNear(inside, over(s.look->accent, 0.3, gap), 5))
                << s.look->name << ": the row's card under " << gap.name().toStdString();
        }
        expectText(image, sceneRect(title), *s.look, "the row's title");
    }

    // The picker: the palette's panels and text whatever the theme, on a
    // 30 % black veil over the menu, centred, at the phone's or pad's sizes.
    void expectPicker(const QImage &image, const Shot &s)
    {
        // Chosen by the dark setting alone: under the ocean blue theme a light palette still gives
        // the plain light panels.
        const ExpectedLook &palette = s.dark ? plainDark : plainLight;
        ExpectedLook veiled = *s.look;
        // Black at 30 % leaves 70 % of each channel, so 200 becomes 140. Only the ground colours
        // are changed in this copy.
        veiled.groundFrom = over(Qt::black, 0.3, s.look->groundFrom);
        veiled.groundTo = over(Qt::black, 0.3, s.look->groundTo);
        expectGround(image, veiled);

        const QRectF wheel = sceneRect(item("pickerView"));
        const QRectF title = sceneRect(item("titleLabel"));
        EXPECT_EQ(wheel.height(), s.pad ? 300 : 200);
        EXPECT_EQ(title.height(), s.pad ? 66 : 44);
        EXPECT_EQ(title.bottom(), wheel.top()) << "the title sits on the wheel";
        // One pixel of slack, as a centre may fall on half a pixel.
        EXPECT_NEAR(wheel.center().x(), image.width() / 2.0, 1);
        EXPECT_NEAR(wheel.center().y(), image.height() / 2.0, 1);
        EXPECT_TRUE(colourNear(image.pixelColor(qRound(wheel.left()) + 3, qRound(wheel.top()) + 6), palette.card, 3))
            << "the wheel's panel";
        expectText(image, title, palette, "the picker's title");
    }
};

TEST_P(MenuShots, ShowsTheLookAndTheSizes)
{
    const Shot &s = GetParam();
    // Palette and settings have to be in place before open() makes the menu. They replace the
    // defaults that SetUp() seeded.
    QGuiApplication::setPalette(s.dark ? darkPalette() : QPalette());
    p.settings.setInteger(s.theme, keys::bgColor);
    p.settings.setValue(s.accent, keys::btnColor);
    // Differs from the default of 30, so the tip picker opens on row 11.
    p.settings.setInteger(12, keys::maxTip);
    const QSize size = s.pad ? QSize(512, 768) : QSize(350, 844);
    open(s.pad, size);
    if (s.pickerRow > 0) {
        menu->chooseRow(s.pickerRow == 1 ? MenuRow::MaximumTip : MenuRow::MaximumSplit);
        showPicker();
    }
    const QImage image = picture(QString::fromLatin1(s.name));
    // Item positions are used directly as pixel positions, which holds only while the image has
    // one pixel for each unit of the window.
    ASSERT_EQ(image.size(), size);
    if (s.pickerRow > 0) {
        expectPicker(image, s);
    } else {
        expectGround(image, *s.look);
        expectRow(image, s, "menuRow0-0");
        // The first row lies near the start of the gradient and this one far down, where the tint
        // can be told from the ground.
        expectRow(image, s, "menuRow2-0");
    }
}

// Ocean blue appears both alone and under a picker, so the same look is checked with and without
// the veil.
INSTANTIATE_TEST_SUITE_P(Looks, MenuShots,
    ::testing::Values(Shot { "menu_phone_light", false, false, 0, "white", 0, &plainLight },
        Shot { "menu_phone_dark", false, true, 0, "white", 0, &plainDark },
        Shot { "menu_phone_ocean_blue", false, false, 1, "2E3192", 0, &oceanBlue },
        Shot { "menu_phone_reflex_silver", false, false, 12, "808080", 0, &reflexSilver },
        Shot { "menu_phone_argon", false, false, 23, "03001e", 0, &argon },
        Shot { "menu_pad_light", true, false, 0, "white", 0, &plainLight },
        Shot { "menu_pad_dark", true, true, 0, "white", 0, &plainDark },
        Shot { "menu_pad_ocean_blue", true, false, 1, "2E3192", 0, &oceanBlue },
        Shot { "menu_pad_argon", true, false, 23, "03001e", 0, &argon },
        Shot { "picker_tip_phone_light", false, false, 0, "white", 1, &plainLight },
        Shot { "picker_split_phone_dark", false, true, 0, "white", 2, &plainDark },
        Shot { "picker_split_phone_ocean_blue", false, false, 1, "2E3192", 2, &oceanBlue },
        Shot { "picker_tip_pad_light", true, false, 0, "white", 1, &plainLight },
        Shot { "picker_split_pad_dark", true, true, 0, "white", 2, &plainDark }),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace corvella::testing
