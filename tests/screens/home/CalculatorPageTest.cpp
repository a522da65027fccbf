/*
 * Sends key, mouse and wheel events to the calculator page in an offscreen window and reads the
 * results back from its labels, its accessibility tree and its pixels. An event reaches the QML
 * items, they call the Calculator, and what that leaves on the fake platform's main queue runs
 * when turn() drains it. Stored settings and the palette are set before open(), which builds the
 * screen and the view that every test works on. The parameterised suites reuse that fixture for
 * interrupted scrolling, pointer focus, button keys and the appearance of each layout.
 */
#include "common/AccessibleTree.h"
#include "common/LookProbe.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "common/RowName.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"
#include "screens/home/Calculator.h"
#include "screens/home/PersonCarousel.h"
#include "themes/ThemeChoice.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

// Statically linked QML plugins have to be named in the program, or the linker may drop them and
// the page's imports would not resolve.
Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_HomePlugin)

namespace corvella::testing {
namespace {

// A phone's person strip: 35-point numbers with 10-point gaps.
constexpr double stripPitch = 45.0;

// The real screen in an offscreen window, used with keys and the mouse; the
// main queue is turned by hand after each event, as the event loop would.
class CalculatorPage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Qt reads the platform and the scene graph backend from the environment at start-up, so
        // these lines must run before the application is constructed. The software backend lets
        // grabWindow() work without a GPU.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        setenv("LC_ALL", "en_US.UTF-8", 1);
        // QGuiApplication keeps references to argc and argv for as long as it lives, which is why
        // they are static. An application that exists already is reused, since a process can hold
        // just one.
        static int argc = 1;
        static char name[] = "home_view_tests";
        static char *argv[] = { name, nullptr };
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }

    // The window model takes the view's size: a pad's width gives the pad layout.
    void open(QSize size)
    {
        // Tests that need another maxPerson store it before calling open() and rely on it
        // surviving this seeding. The window model gets its size before the Calculator is built,
        // so the screen starts in the right layout.
        seedLaunchDefaults(p.settings);
        p.window.resize(size.width(), size.height());
        home = std::make_unique<Calculator>(p.services);
        home->prepare();
        home->pageShowing();
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // Initial properties apply when the root object is created, so they must be given before
        // setSource(); the page then has its screen from its first binding on.
        view->setInitialProperties({ { QStringLiteral("screen"), QVariant::fromValue(home.get()) } });
        view->setSource(QUrl(QStringLiteral("qrc:/Corvella/Home/CalculatorPage.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready) << qPrintable(view->errors().value(0).toString());
        view->resize(size);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // The screen hears that it is shown once the window is really exposed, and turn() then
        // runs the work this queued, such as giving the field its focus.
        home->pageShown();
        turn();
        carousel = item<PersonCarousel>("personCarousel");
        ASSERT_NE(carousel, nullptr);
    }

    // Gives null when no object has that name or when it is not a T, so callers check the result
    // before relying on it.
    template <class T = QQuickItem> T *item(const char *name) const
    {
        return view->rootObject()->findChild<T *>(QString::fromLatin1(name));
    }

    [[nodiscard]] QString text(const char *name) const
    {
        const QQuickItem *label = item(name);
        // A label that cannot be found yields its name in the text, so a failed comparison says
        // which one was absent.
        return label ? label->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }

    // Runs what the event left on the main queue and lets the view catch up.
    void turn()
    {
        // The queue is drained on both sides of Qt's events: the first pass runs what the input
        // posted, and the second what handling those events posted in turn.
        p.mainQueue.drain();
        QCoreApplication::processEvents();
        p.mainQueue.drain();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view.get(), k, modifiers);
        turn();
    }

    void typeText(const QString &keys)
    {
        // All keys are sent before a single turn(), as in fast typing. The characters must be
        // Latin-1, because toLatin1() turns others into 0.
        for (const QChar key : keys)
            QTest::keyClick(view.get(), key.toLatin1());
        turn();
    }

    // The point is in the target's own coordinates and is mapped to the window's, where the mouse
    // event is delivered.
    void click(QQuickItem *target, QPointF at)
    {
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, target->mapToScene(at).toPoint());
        turn();
    }

    [[nodiscard]] int tipPercent() const
    {
        // Reads the percentage off the visible label instead of the model, so a slider that moves
        // without updating the label is noticed. "Tip - 18%" gives 18, and a text that does not
        // match gives -1000, far outside the slider's range.
        const auto match = QRegularExpression(QStringLiteral("Tip - (-?\\d+)%")).match(text("tipLabel"));
        return match.hasMatch() ? match.captured(1).toInt() : -1000;
    }

    // Members are destroyed from the bottom up: the view goes before the Calculator its page is
    // bound to, and that goes before the platform whose services it uses. The carousel pointer is
    // owned by the view's item tree.
    FakePlatform p;
    std::unique_ptr<Calculator> home;
    std::unique_ptr<QQuickView> view;
    PersonCarousel *carousel = nullptr;
};

TEST_F(CalculatorPage, TypingPastingTheSliderAndTheStripReachTheRealLabels)
{
    open({ 390, 844 });
    QQuickItem *field = item("amountField");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(spinUntil([field] { return field->hasActiveFocus(); })) << "the field has the focus at set-up";
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$"));
    EXPECT_EQ(text("total"), QStringLiteral("$0.00"));

    // 15 % of 12.5 is 1.875, shown as $1.88, and the total of 14.375 is shown as $14.38.
    typeText(QStringLiteral("12.5"));
    turn();
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$12.5"));
    EXPECT_EQ(text("tipAmount"), QStringLiteral("$1.88"));
    EXPECT_EQ(text("total"), QStringLiteral("$14.38"));

    // Refused keys leave the field as the filter left it.
    typeText(QStringLiteral(".x"));
    // Undo is tried too: the field's own history must not bring back a text that the editor did
    // not put there.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$12.5"));

    // Four presses take "5", ".", "2" and "1", leaving the symbol alone for the paste that
    // follows.
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Backspace);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$"));
    // The paste goes through the same filter as typing, so the space and the letters drop out and
    // the caret ends after the six characters of "$86.40".
    QGuiApplication::clipboard()->setText(QStringLiteral("86.40 EUR"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$86.40"));
    EXPECT_EQ(field->property("cursorPosition").toInt(), 6);

    // Enter gives up the focus.
    key(Qt::Key_Return);
    EXPECT_FALSE(field->hasActiveFocus());
    EXPECT_FALSE(home->amount()->isFocused());

    // A click on the slider moves it; the arrow keys then walk to 18 %.
    QQuickItem *slider = item("tipSlider");
    ASSERT_NE(slider, nullptr);
    click(slider, { slider->width() * 0.8, slider->height() * 0.5 });
    ASSERT_NE(tipPercent(), 15) << "the click moved the slider";
    // Where the click lands depends on the slider's width, so the keys step from there towards 18.
    // The guard ends the loop after forty presses if the label stops following, and the assertion
    // below then fails instead of the test hanging.
    for (int guard = 0; guard < 40 && tipPercent() != 18; ++guard)
        key(tipPercent() < 18 ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(tipPercent(), 18);
    EXPECT_EQ(p.settings.doubleForKey(keys::tipValue), 18.0);

    // A tap on the number beside the middle one selects nothing.
    click(carousel, { carousel->width() * 0.5 + stripPitch, carousel->height() * 0.5 });
    ASSERT_TRUE(spinUntil([this] { return !carousel->isMoving(); }));
    EXPECT_EQ(home->persons(), 1) << "a tap selects nothing";
    EXPECT_EQ(carousel->contentX(), 0.0);

    // Tab reaches the strip after the slider; two steps along it: three persons.
    key(Qt::Key_Tab);
    ASSERT_TRUE(carousel->hasActiveFocus());
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    ASSERT_TRUE(spinUntil([this] { return !carousel->isMoving(); }));
    EXPECT_EQ(home->persons(), 3);

    // 18 % of 86.40 is 15.552 and the total 101.952. Shared by three these are 5.184 and 33.984,
    // each rounded for display from the unrounded value.
    EXPECT_EQ(text("tipAmount"), QStringLiteral("$15.55"));
    EXPECT_EQ(text("total"), QStringLiteral("$101.95"));
    EXPECT_EQ(text("tipPerPerson"), QStringLiteral("$5.18"));
    EXPECT_EQ(text("totalPerPerson"), QStringLiteral("$33.98"));
}

TEST_F(CalculatorPage, ADragComesToRestWithAPersonCentredAndOnlyVisibleCellsAreMade)
{
    // With a thousand persons, one cell per person would show up at once: at 45 points each, fewer
    // than nine whole cells fit across 390 points, so 15 leaves room for a few spare ones.
    p.settings.setInteger(1000, keys::maxPerson);
    open({ 390, 844 });
    ASSERT_EQ(carousel->count(), 1000);
    const int cellsAtRest = carousel->cellCount();
    EXPECT_LT(cellsAtRest, 15);

    // The drag starts near the right edge so that its 200 points to the left stay on the strip.
    // The 8 ms between moves gives the events a speed, from which a flick can follow the release.
    const QPoint from = carousel->mapToScene({ carousel->width() * 0.8, carousel->height() * 0.5 }).toPoint();
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(view.get(), from - QPoint(step * 20, 0), 8);
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, from - QPoint(200, 0), 8);
    ASSERT_TRUE(spinUntil([this] { return !carousel->isMoving(); }));
    turn();

    // At rest exactly on an item, past the 200 points dragged.
    EXPECT_DOUBLE_EQ(std::fmod(carousel->contentX(), stripPitch), 0.0);
    EXPECT_GE(home->persons(), 5);
    // The first person is centred at contentX 0, so 180 points is item 4, which is person 5, the
    // least this drag may reach.
    EXPECT_EQ(home->persons(), static_cast<int>(carousel->contentX() / stripPitch) + 1);
    EXPECT_LT(carousel->cellCount(), 20) << "cells are reused, not made per item";

    // The wheel moves one person per notch.
    const int before = home->persons();
    // QWheelEvent counts in eighths of a degree, and 120 is one notch of an ordinary wheel. The
    // pixel delta is left empty, as with a mouse, and the negative sign moves towards higher
    // numbers.
    QWheelEvent wheel(carousel->mapToScene({ 10, 10 }), view->mapToGlobal(QPoint(10, 10)), {}, { 0, -120 },
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.get(), &wheel);
    ASSERT_TRUE(spinUntil([this] { return !carousel->isMoving(); }));
    EXPECT_EQ(home->persons(), before + 1);
}

TEST_F(CalculatorPage, AReloadWithFewerPersonsClampsTheStrip)
{
    open({ 390, 844 });
    // Items count from 0 and persons from 1, so item 19 stands for twenty persons.
    carousel->scrollToItem(19, 1, false);
    turn();
    ASSERT_EQ(home->persons(), 20);
    p.settings.setInteger(10, keys::maxPerson);
    // A changed setting is not picked up by itself here; hideKeyboard() makes the screen reload.
    // The strip then stands past its new end and has to fall back to item 9, with persons()
    // following it.
    home->hideKeyboard();
    turn();
    EXPECT_EQ(carousel->count(), 10);
    EXPECT_EQ(home->persons(), 10);
}

// --- The strip always comes to rest on a number ------------------------------

enum class Movement { Flick, WheelNotch, ArrowKey, EndKey };
// How the movement is disturbed: by a pointer that does not drag, or by the screen reloading under
// the strip.
enum class Interruption { Tap, MoveUnderTheDragThreshold, Reload };

struct SettleRow
{
    const char *name;
    Movement movement;
    Interruption interruption;
};

class StripInterrupted : public CalculatorPage, public ::testing::WithParamInterface<SettleRow>
{
protected:
    [[nodiscard]] QPoint stripPoint(double x) const
    {
        return carousel->mapToScene({ x, carousel->height() * 0.5 }).toPoint();
    }

    // Leaves out two points on either side of a number, so a strip that has barely started or has
    // almost arrived does not count. At contentX 100 the offset is 10 and it counts; at 91 the
    // offset is 1 and it does not.
    [[nodiscard]] bool betweenTwoNumbers() const
    {
        const double offset = std::fmod(carousel->contentX(), stripPitch);
        return offset > 2.0 && offset < stripPitch - 2.0;
    }
};

// Starts one movement, waits until the strip is caught between two numbers, disturbs it there, and
// then requires a resting place on a multiple of the pitch with the person count to match.
TEST_P(StripInterrupted, StillComesToRestWithANumberInTheMiddle)
{
    p.settings.setInteger(100, keys::maxPerson);
    open({ 390, 844 });
    // The arrow and End keys go to the item with the focus, so the strip must have it before the
    // movement begins.
    carousel->forceActiveFocus(Qt::TabFocusReason);
    turn();

    switch (GetParam().movement) {
    case Movement::Flick: {
        const QPoint from = stripPoint(carousel->width() * 0.8);
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view.get(), from - QPoint(step * 20, 0), 8);
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, from - QPoint(200, 0), 8);
        break;
    }
    case Movement::WheelNotch: {
        QWheelEvent wheel(carousel->mapToScene({ 10, 10 }), view->mapToGlobal(QPoint(10, 10)), {}, { 0, -120 },
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.get(), &wheel);
        break;
    }
    case Movement::ArrowKey:
        // Sent without key(), whose turn() would process events and let the strip run on before
        // the test starts watching for it.
        QTest::keyClick(view.get(), Qt::Key_Right);
        break;
    case Movement::EndKey:
        QTest::keyClick(view.get(), Qt::Key_End);
        break;
    }
    // Caught on the way, between two numbers.
    ASSERT_TRUE(spinUntil([this] { return carousel->isMoving() && betweenTwoNumbers(); }))
        << "contentX " << carousel->contentX();

    // The pointer comes down on the strip's middle, so neither a tap nor a tiny move there points
    // at another number to go to.
    const QPoint middle = stripPoint(carousel->width() * 0.5);
    switch (GetParam().interruption) {
    case Interruption::Tap:
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, middle);
        break;
    case Interruption::MoveUnderTheDragThreshold:
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, middle);
        // Three pixels are meant to be too few for a drag, so no drag's end can bring the strip to
        // a number; it has to settle after the release regardless.
        QTest::mouseMove(view.get(), middle + QPoint(3, 0), 8);
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, middle + QPoint(3, 0), 8);
        break;
    case Interruption::Reload:
        // The same call that reloads the screen in the clamping test, here made while the strip is
        // still moving.
        home->hideKeyboard();
        break;
    }
    ASSERT_TRUE(spinUntil([this] { return !carousel->isMoving(); }));
    turn();

    EXPECT_DOUBLE_EQ(std::fmod(carousel->contentX(), stripPitch), 0.0) << "contentX " << carousel->contentX();
    // Rounded to the nearest item, so a contentX a hair below a multiple, such as 134.9999, still
    // counts as item 3 and person 4.
    EXPECT_EQ(home->persons(), static_cast<int>(std::lround(carousel->contentX() / stripPitch)) + 1);
}

// The flick meets all three interruptions; the other movements are paired with those named in
// their rows.
INSTANTIATE_TEST_SUITE_P(Settles, StripInterrupted,
    ::testing::Values(SettleRow { "FlickThenTap", Movement::Flick, Interruption::Tap },
        SettleRow { "FlickThenSmallMove", Movement::Flick, Interruption::MoveUnderTheDragThreshold },
        SettleRow { "FlickThenReload", Movement::Flick, Interruption::Reload },
        SettleRow { "WheelThenTap", Movement::WheelNotch, Interruption::Tap },
        SettleRow { "ArrowThenSmallMove", Movement::ArrowKey, Interruption::MoveUnderTheDragThreshold },
        SettleRow { "EndThenTap", Movement::EndKey, Interruption::Tap },
        SettleRow { "EndThenReload", Movement::EndKey, Interruption::Reload }),
    RowName {});

// --- Pointer use and the keyboard focus ---------------------------------------

class PointerUse;

struct PointerRow
{
    const char *name;
    // Rows are built before any fixture exists, so each one carries a function that receives the
    // running fixture. This is also why the class is declared ahead of the struct and keeps its
    // helpers public.
    std::function<void(PointerUse &)> use;
    // Where the screen's rules end editing, the field gives the focus up.
    bool endsEditing;
};

class PointerUse : public CalculatorPage, public ::testing::WithParamInterface<PointerRow>
{
public:
    void clickAt(const char *name, double xFraction)
    {
        QQuickItem *target = item(name);
        ASSERT_NE(target, nullptr) << name;
        click(target, { target->width() * xFraction, target->height() * 0.5 });
    }

    // Both ends are fractions of the item's width at half its height. The way is split into eight
    // moves: from 0.8 to 0.3, the fourth is at 0.55.
    void dragAlong(const char *name, double fromFraction, double toFraction)
    {
        QQuickItem *target = item(name);
        ASSERT_NE(target, nullptr) << name;
        const auto at = [target](double fraction) {
            return target->mapToScene({ target->width() * fraction, target->height() * 0.5 }).toPoint();
        };
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, at(fromFraction));
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(view.get(), at(fromFraction + (toFraction - fromFraction) * step / 8.0), 8);
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, at(toFraction), 8);
        turn();
    }
};

TEST_P(PointerUse, MovesTheKeyboardFocusOnlyWhereEditingEnds)
{
    open({ 390, 844 });
    QQuickItem *field = item("amountField");
    ASSERT_TRUE(spinUntil([field] { return field->hasActiveFocus(); }));
    typeText(QStringLiteral("12"));

    GetParam().use(*this);
    // A drag may leave the strip gliding, and the focus is judged once that is over, so a late
    // change caused by the strip coming to rest would be seen as well.
    ASSERT_TRUE(spinUntil([this] { return !carousel->isMoving(); }));
    turn();

    // The item's focus and the editor's own flag are checked separately, because they are two
    // states that have to agree: one receives the keys, the other is what the screen acts on.
    EXPECT_EQ(field->hasActiveFocus(), !GetParam().endsEditing);
    EXPECT_EQ(home->amount()->isFocused(), !GetParam().endsEditing);
    if (!GetParam().endsEditing) {
        typeText(QStringLiteral("5"));
        EXPECT_EQ(home->amount()->text(), QStringLiteral("$125")) << "the next digit reaches the field";
    }
}

// Using the strip leaves editing open, so typing can go on straight away; the slider and the
// rounding buttons end it.
INSTANTIATE_TEST_SUITE_P(Pointer, PointerUse,
    ::testing::Values(
        PointerRow { "TapOnTheStrip", [](PointerUse &screen) { screen.clickAt("personCarousel", 0.6); }, false },
        PointerRow {
            "DragOnTheStrip", [](PointerUse &screen) { screen.dragAlong("personCarousel", 0.8, 0.3); }, false },
        PointerRow { "SliderDrag", [](PointerUse &screen) { screen.dragAlong("tipSlider", 0.5, 0.8); }, true },
        PointerRow { "RoundingButton", [](PointerUse &screen) { screen.clickAt("totalUp", 0.5); }, true }),
    RowName {});

// --- Buttons from the keyboard --------------------------------------------------

enum class Press { Clicked, EmptiesTheAmount };

struct ButtonRow
{
    const char *name;
    const char *objectName;
    const char *accessibleName;
    Press press;
};

class ButtonKeys : public CalculatorPage, public ::testing::WithParamInterface<ButtonRow>
{
protected:
    // The area is rounded outwards and widened by two pixels on each side, so a focus ring drawn
    // just outside the button is part of the picture.
    [[nodiscard]] QImage look(QQuickItem *button) const
    {
        const QRect area = button->mapRectToScene(button->boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2);
        return view->grabWindow().copy(area);
    }

    // The largest change of one colour channel of one pixel.
    [[nodiscard]] static int largestChange(const QImage &a, const QImage &b)
    {
        // Goes over the pixels both pictures share and keeps the biggest difference, from 0 to
        // 255: (10, 20, 30) against (10, 120, 30) gives 100. A thin ring therefore counts as much
        // as a large one, which an average would hide.
        int largest = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                largest = std::max({ largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                    std::abs(p.blue() - q.blue()) });
            }
        return largest;
    }

    // The field takes the focus first, since the keys go to whichever item has it. Run again after
    // a clearing button, this restores the amount and with it the button that appears just for a
    // filled field.
    void typeAnAmount()
    {
        item("amountField")->forceActiveFocus();
        turn();
        typeText(QStringLiteral("100"));
    }
};

TEST_P(ButtonKeys, SpaceAndReturnPressItAndTheFocusShows)
{
    const ButtonRow &row = GetParam();
    open({ 390, 844 });
    typeAnAmount();
    QQuickItem *button = item(row.objectName);
    ASSERT_NE(button, nullptr);
    // The comparison of pictures below needs a button at full opacity, or its fading in would pass
    // for a focus ring.
    ASSERT_TRUE(spinUntil([button] { return button->isVisible() && button->opacity() == 1.0; }));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(row.accessibleName));

    // The focus moves to the page itself, so the first picture shows the button without it. The
    // Tab reason then makes the focus count as coming from the keyboard, the case in which Qt
    // Quick Controls report visual focus.
    view->rootObject()->forceActiveFocus();
    turn();
    const QImage unfocused = look(button);
    button->forceActiveFocus(Qt::TabFocusReason);
    turn();
    ASSERT_TRUE(button->hasActiveFocus());
    EXPECT_GE(largestChange(unfocused, look(button)), 96) << "a focus ring shows";

    for (const Qt::Key k : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        // The focus is set again for every key, because typing a new amount after a clearing press
        // has moved it to the field.
        button->forceActiveFocus(Qt::TabFocusReason);
        turn();
        // The signal is named as a string because the button is reached as a plain QQuickItem, a
        // type that does not declare it.
        QSignalSpy clicked(button, SIGNAL(clicked()));
        key(k);
        if (row.press == Press::Clicked) {
            EXPECT_EQ(clicked.count(), 1);
        } else {
            EXPECT_EQ(home->amount()->text(), QStringLiteral("$"));
            typeAnAmount();
            ASSERT_TRUE(spinUntil([button] { return button->isVisible(); }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonKeys,
    ::testing::Values(ButtonRow { "Menu", "menuButton", "Menu", Press::Clicked },
        ButtonRow { "Share", "shareButton", "Share receipt", Press::Clicked },
        ButtonRow { "RoundTotalDown", "totalDown", "Round total down", Press::Clicked },
        ButtonRow { "RoundTotalUp", "totalUp", "Round total up", Press::Clicked },
        ButtonRow { "RoundShareDown", "totalPerPersonDown", "Round share down", Press::Clicked },
        ButtonRow { "RoundShareUp", "totalPerPersonUp", "Round share up", Press::Clicked },
        ButtonRow { "Clear", "clearButton", "Clear", Press::EmptiesTheAmount },
        ButtonRow { "ClearAmount", "clearFieldButton", "Clear amount", Press::EmptiesTheAmount }),
    RowName {});

// --- What a screen reader finds ------------------------------------------------

// The results are labels named by what they are and what they show, and
// they stay current as the calculation changes.
TEST_F(CalculatorPage, AScreenReaderReadsEachResultWithItsCaption)
{
    open({ 390, 844 });
    typeText(QStringLiteral("100"));
    // Item 2 means three persons: 15.00 / 3 = 5.00 and 115.00 / 3 = 38.33.
    carousel->scrollToItem(2, 1, false);
    turn();
    const ScreenReaderOn screenReader;

    std::vector<QString> labels;
    for (const AccessibleNode &node : accessibleTree(view.get()))
        if (node.role == QAccessible::StaticText)
            labels.push_back(node.name);
    for (const char *expected :
        { "Tip - 15%", "Tip: $15.00", "Total: $115.00", "Tip per person: $5.00", "Total per person: $38.33" })
        EXPECT_NE(std::find(labels.begin(), labels.end(), QString::fromLatin1(expected)), labels.end())
            << expected << " is not among " << labels.size() << " labels";
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(carousel);
    ASSERT_TRUE(strip && strip->valueInterface());
    EXPECT_EQ(strip->valueInterface()->currentValue().toInt(), 3) << "the strip reads as the persons";
    EXPECT_EQ(strip->valueInterface()->maximumValue().toInt(), 30);
    // After its number, the persons counted (in the catalogue's words).
    EXPECT_TRUE(strip->text(QAccessible::Description).startsWith(QStringLiteral("3 ")))
        << strip->text(QAccessible::Description).toStdString();

    // Back to one person, where the share equals the whole total. The strip's interface from above
    // is asked again, so it must report the present value and not the one it was fetched with.
    carousel->scrollToItem(0, 1, false);
    turn();
    QAccessibleInterface *share = QAccessible::queryAccessibleInterface(item("totalPerPerson"));
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->text(QAccessible::Name), QStringLiteral("Total per person: $115.00"));
    EXPECT_EQ(strip->valueInterface()->currentValue().toInt(), 1);

    // The tip slider reads in whole percents, with the tip label's words: its
    // own fraction, 0.155, would be read out as "0.2" and 16 % alike.
    QAccessibleInterface *tip = nullptr;
    // The slider is looked up by role and name, as assistive software would meet it; if nothing
    // matches, the pointer stays null and the assertion below stops the test.
    for (const AccessibleNode &node : accessibleTree(view.get()))
        if (node.role == QAccessible::Slider && node.name == QStringLiteral("Tip percentage"))
            tip = QAccessible::queryAccessibleInterface(node.object);
    ASSERT_TRUE(tip && tip->valueInterface());
    EXPECT_EQ(tip->valueInterface()->currentValue().toInt(), 15);
    EXPECT_EQ(tip->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(tip->valueInterface()->maximumValue().toInt(), 30) << "the tip slider reads with its range";
    EXPECT_EQ(tip->valueInterface()->minimumStepSize().toInt(), 1);
    EXPECT_EQ(tip->text(QAccessible::Description), QStringLiteral("Tip - 15%"));
    QQuickItem *control = item("tipControl");
    ASSERT_NE(control, nullptr);
    // The focus goes to the control that handles the keys. One step to the right is one percent,
    // and both the value and the description must follow.
    control->forceActiveFocus();
    key(Qt::Key_Right);
    EXPECT_EQ(tip->valueInterface()->currentValue().toInt(), 16);
    EXPECT_EQ(tip->text(QAccessible::Description), QStringLiteral("Tip - 16%"));
}

// Tab walks the screen in the order it reads, and stops on each result, so
// that a screen reader following the keyboard says every one of them.
TEST_F(CalculatorPage, TabStopsOnEveryResultInReadingOrder)
{
    open({ 390, 844 });
    typeText(QStringLiteral("100"));
    // The field's clear button fades in after the first digit and is a stop of its own, so the
    // walk starts once it is fully there.
    ASSERT_TRUE(spinUntil([this] { return item("clearFieldButton")->opacity() == 1.0; }));
    const ScreenReaderOn screenReader;
    QStringList visited;
    // The current stop is noted before Tab is pressed, so the list opens with the field that has
    // the focus at the start. The fifteen rounds match the fifteen expected names; another stop on
    // the screen has to be added to both.
    for (int stop = 0; stop < 15; ++stop) {
        QQuickItem *focused = view->activeFocusItem();
        QAccessibleInterface *reader = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
        visited.append(reader ? reader->text(QAccessible::Name) : QStringLiteral("(nothing)"));
        if (reader && reader->role() == QAccessible::StaticText) {
            // A label that takes the focus must also say so in its state, since a screen reader
            // goes by that state and not by the view's focus item.
            EXPECT_TRUE(reader->state().focusable && reader->state().focused) << visited.last().toStdString();
        }
        key(Qt::Key_Tab);
    }
    const QStringList expected { QStringLiteral("Bill amount"), QStringLiteral("Clear amount"),
        QStringLiteral("Tip percentage"), QStringLiteral("Persons"), QStringLiteral("Tip: $15.00"),
        QStringLiteral("Total: $115.00"), QStringLiteral("Round total down"), QStringLiteral("Round total up"),
        QStringLiteral("Tip per person: $15.00"), QStringLiteral("Total per person: $115.00"),
        QStringLiteral("Round share down"), QStringLiteral("Round share up"), QStringLiteral("Clear"),
        QStringLiteral("Menu"), QStringLiteral("Share receipt") };
    EXPECT_EQ(visited, expected) << visited.join(QLatin1Char('|')).toStdString();
}

// Every element a screen reader meets has a role and a name, and what is
// not on screen is not in the tree at all.
TEST_F(CalculatorPage, EveryElementIsNamedAndOnlyWhatIsShownIsInTheTree)
{
    open({ 390, 844 });
    const ScreenReaderOn screenReader;
    // Checks every node while collecting the names. These are EXPECT checks because the lambda
    // returns a value, and the ASSERT macros need a function returning void.
    const auto names = [this] {
        QStringList shown;
        for (const AccessibleNode &node : accessibleTree(view.get())) {
            EXPECT_NE(node.role, QAccessible::NoRole) << node.object;
            if (needsName(node.role)) {
                EXPECT_FALSE(node.name.isEmpty()) << "role " << node.role << " " << node.object;
            }
            EXPECT_FALSE(node.invisible) << node.name.toStdString() << " is in the tree but not on screen";
            shown.append(node.name);
        }
        return shown;
    };
    EXPECT_FALSE(names().contains(QStringLiteral("Clear amount"))) << "nothing to clear yet";

    typeText(QStringLiteral("7"));
    ASSERT_TRUE(spinUntil([this] { return item("clearFieldButton")->opacity() == 1.0; }));
    EXPECT_TRUE(names().contains(QStringLiteral("Clear amount")));
}

// ---- What each look and layout shows --------------------------------------

struct Shot
{
    // Serves as both the picture's file name and, with its dashes replaced, the test's name, so it
    // must be unique among the rows.
    const char *name;
    bool pad;
    QSize size;
    bool dark;
    bool filled;
    // The stored theme: 0 the plain look.
    int theme;
    const ExpectedLook *look;
};

// Each row is kept as a picture for a person to look at, and checks what the
// picture must show: the look's background, cards and text, and the layout
// of a phone (one column), a pad (the results beside the inputs) and a
// window too short for the screen (it scrolls; nothing overlaps).
class HomeViewShots : public CalculatorPage, public ::testing::WithParamInterface<Shot>
{
protected:
    // An item that is not found gives an empty rectangle, which expectCard() rejects before it
    // reads pixels.
    [[nodiscard]] QRectF sceneRect(const char *name) const
    {
        const QQuickItem *found = item(name);
        return found ? found->mapRectToScene(found->boundingRect()) : QRectF();
    }

    // The picture once the strip and the field's clear button have come to rest.
    QImage picture(const QString &name)
    {
        turn();
        // An opacity between 0 and 1 means the button is still fading, and a picture taken then
        // would differ from run to run. Either end is accepted, because the button stays hidden
        // while the field is empty.
        EXPECT_TRUE(spinUntil([this] {
            const double fade = item("clearFieldButton")->opacity();
            return !carousel->isMoving() && (fade == 0.0 || fade == 1.0);
        }));
        const QImage image = view->grabWindow();
        // QImage::save() does not create folders, so the path is made first.
        QDir().mkpath(QStringLiteral(CORVELLA_SCREENSHOT_DIR));
        EXPECT_TRUE(image.save(QStringLiteral(CORVELLA_SCREENSHOT_DIR "/%1.png").arg(name)));
        return image;
    }

    // A result card: the plain look's own colour, or on a theme the accent
    // at 30 % over the gradient (and the card's 30 % dark gray shadow, which
    // lies under the whole card), seen in the gap between the two cards,
    // straight above or below, where the gradient has hardly changed.
    void expectCard(const QImage &image, const char *name, const ExpectedLook &look, bool gapBelow)
    {
        const QRectF card = sceneRect(name);
        ASSERT_FALSE(card.isEmpty()) << name;
        const int x = qRound(card.left()) + 6;
        const int edge = qRound(gapBelow ? card.bottom() : card.top());
        // The card is sampled 8 pixels inside its edge and the background 8 pixels outside, in the
        // same column, so the two points lie 16 pixels apart.
        const QColor inside = image.pixelColor(x, gapBelow ? edge - 8 : edge + 8);
        if (look.card.isValid()) {
            EXPECT_TRUE(colourNear(inside, look.card, 3)) << look.name << ": " << name;
            return;
        }
        const QColor gap = image.pixelColor(x, gapBelow ? edge + 8 : edge - 8);
        // The layers are mixed from the bottom up, the shadow on the background and then the
        // accent on that. For a channel of 200, gray 85 at 30 % gives 165.5, and an accent channel
        // of 0 on top gives about 116. The tolerance is wider than for a plain card because the
        // gradient still shifts a little between the points.
        const QColor shadowed = over(QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3), 0.3, gap);
        EXPECT_TRUE(colourNear(inside, over(look.accent, 0.3, shadowed), 6))
            << look.name << ": " << name << " by " << gap.name().toStdString();
    }
};

TEST_P(HomeViewShots, ShowsTheLookAndTheLayout)
{
    const auto &s = GetParam();
    // The palette and the stored theme are in place before open(), so the page is created with its
    // final look instead of changing to it.
    QGuiApplication::setPalette(s.dark ? darkPalette() : QPalette());
    storeThemeChoice(p.settings, s.theme);
    open(s.size);
    if (s.filled) {
        typeText(QStringLiteral("86.40"));
        home->moveTipSlider(0.18);
        carousel->scrollToItem(3, 1, false);
        turn();
        // 86.40 with 18 % is 101.952, and a quarter of that is 25.488. Matching this one label
        // shows that the amount, the slider and the strip have all arrived before the picture is
        // taken.
        ASSERT_EQ(text("totalPerPerson"), QStringLiteral("$25.49"));
    } else {
        EXPECT_EQ(item("amountField")->property("text").toString(), QStringLiteral("$"));
        EXPECT_EQ(text("totalPerPerson"), QStringLiteral("$0.00"));
    }
    const QImage image = picture(QString::fromLatin1(s.name));
    // The palette belongs to the application and would carry over into later tests, so it is put
    // back as soon as the picture exists, ahead of the size check that may end the test.
    QGuiApplication::setPalette(QPalette());
    ASSERT_EQ(image.size(), s.size);

    const ExpectedLook &look = *s.look;
    expectGround(image, look);
    // Both cards are compared with the same strip of background, the gap that lies below the first
    // and above the second.
    expectCard(image, "totalCard", look, true);
    expectCard(image, "shareCard", look, false);
    expectText(image, sceneRect("total"), look, "the total");

    const QRectF field = sceneRect("amountField");
    const QRectF strip = sceneRect("personCarousel");
    const QRectF first = sceneRect("totalCard");
    const QRectF second = sceneRect("shareCard");
    const QRectF clear = sceneRect("clearButton");
    if (s.pad) {
        EXPECT_GE(first.left(), field.right()) << "a pad shows the results beside the inputs";
        EXPECT_LT(first.top(), strip.bottom()) << "a pad shows the results beside the inputs";
    } else {
        EXPECT_GE(first.top(), strip.bottom()) << "a phone shows the results under the inputs";
        EXPECT_NEAR(first.left(), 20, 1);
        EXPECT_NEAR(first.right(), s.size.width() - 20, 1);
    }
    EXPECT_GE(second.top(), first.bottom());
    EXPECT_GE(clear.top(), second.bottom()) << "Clear covers the results";
    // Only a window too short for the screen scrolls.
    QQuickItem *scroller = item("amountField");
    // Climbs from the field to the nearest scrolling ancestor. The class is matched by name
    // because its C++ header is private to Qt, and inherits() accepts types derived from it too.
    while (scroller && !scroller->inherits("QQuickFlickable"))
        scroller = scroller->parentItem();
    ASSERT_NE(scroller, nullptr);
    // Both directions are checked: content taller than the view is required at a height of 620 and
    // ruled out at 768 and 844.
    EXPECT_EQ(scroller->property("contentHeight").toReal() > scroller->height(), s.size.height() < 700);
    if (s.size.height() >= 700) {
        EXPECT_LE(clear.bottom(), s.size.height()) << "the whole screen fits the window";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HomeViewShots,
    ::testing::Values(Shot { "home-phone-light", false, { 390, 844 }, false, true, 0, &plainLight },
        Shot { "home-phone-dark", false, { 390, 844 }, true, true, 0, &plainDark },
        Shot { "home-pad-light", true, { 1024, 768 }, false, true, 0, &plainLight },
        Shot { "home-pad-dark", true, { 1024, 768 }, true, true, 0, &plainDark },
        Shot { "home-phone-empty", false, { 390, 844 }, false, false, 0, &plainLight },
        Shot { "home-phone-short", false, { 390, 620 }, false, true, 0, &plainLight },
        Shot { "home-phone-ocean-blue", false, { 390, 844 }, false, true, 1, &oceanBlue },
        Shot { "home-phone-reflex-silver", false, { 390, 844 }, false, true, 12, &reflexSilver },
        Shot { "home-phone-argon", false, { 390, 844 }, false, true, 23, &argon },
        Shot { "home-phone-argon-empty", false, { 390, 844 }, false, false, 23, &argon },
        Shot { "home-pad-ocean-blue", true, { 1024, 768 }, false, true, 1, &oceanBlue },
        Shot { "home-pad-reflex-silver", true, { 1024, 768 }, false, true, 12, &reflexSilver },
        // The dark palette under a theme: the theme's colours win.
        Shot { "home-pad-argon", true, { 1024, 768 }, true, true, 23, &argon }),
    [](const auto &row) {
        // Test names may hold letters, digits and underscores, so the dashes of the file name are
        // replaced: "home-pad-dark" runs as "home_pad_dark".
        std::string name = row.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace corvella::testing
