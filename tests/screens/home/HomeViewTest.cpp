/*
 * Tests the home screen from end to end: Qt key, mouse and wheel events go in, and the results are
 * read from the QML items by object name, from the controller and from the stored settings.
 * Settings that must hold at launch are stored before open, which builds the controller, the view
 * and the carousel pointer that the other helpers rely on. The event helpers finish with turn, so
 * that checks see updated labels, while a strip in motion is awaited with spinUntil. A second
 * suite saves pictures of the screen in several sizes and palettes.
 */
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"
#include "screens/home/HomeVC.h"
#include "screens/home/PersonCarousel.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

// Refers to the statically linked QML modules by name so that the linker keeps them; otherwise
// their imports would fail when the view loads.
Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_HomePlugin)

namespace corvella::testing {
namespace {

// The real screen in an offscreen window, used with keys and the mouse; the
// main queue is turned by hand after each event, as the event loop would.
class HomeView : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The environment has to be complete before the application object exists, because Qt
        // picks its platform plugin while constructing it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        // The expected texts use the dollar sign and a decimal point, so the locale must not
        // depend on the machine.
        setenv("LC_ALL", "en_US.UTF-8", 1);
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these cannot be plain locals.
        static int argc = 1;
        static char name[] = "home_view_tests";
        static char *argv[] = {name, nullptr};
        // This runs once for each suite that uses the fixture, but a process can hold only one
        // application object; the first one stays for the rest of the run.
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }

    void open(bool pad, QSize size)
    {
        // Seeding keeps what a test has stored already: the drag test sets 1000 persons before
        // open and then finds 1000 items.
        seedLaunchDefaults(p.settings);
        p.device.pad = pad;
        home = std::make_unique<HomeVC>(p.services);
        home->loadViewIfNeeded();
        home->viewWillAppear();
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // Must come before setSource, which creates the root object with these properties. The
        // view gets a plain pointer; the fixture keeps ownership.
        view->setInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(home.get())}});
        view->setSource(QUrl(QString::fromLatin1(HomeVC::viewSourceText)));
        ASSERT_EQ(view->status(), QQuickView::Ready) << qPrintable(view->errors().value(0).toString());
        view->resize(size);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // Follows the order of a real appearance: this is called only once the window is exposed.
        home->viewDidAppear();
        turn();
        carousel = item<PersonCarousel>("personCarousel");
        ASSERT_NE(carousel, nullptr);
    }

    // Searches the whole object tree under the root by objectName and type; gives null if nothing
    // matches.
    template<class T = QQuickItem>
    T *item(const char *name) const
    {
        return view->rootObject()->findChild<T *>(QString::fromLatin1(name));
    }

    [[nodiscard]] QString text(const char *name) const
    {
        const QQuickItem *label = item(name);
        // A missing label yields a text that names it, so the comparison fails with a clear
        // message instead of a null access.
        return label ? label->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }

    // Runs what the event left on the main queue and lets the view catch up.
    void turn()
    {
        p.mainQueue.drain();
        QCoreApplication::processEvents();
        // Handling Qt events may queue more work, which would otherwise wait until the next turn.
        p.mainQueue.drain();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view.get(), k, modifiers);
        turn();
    }

    // The queue is turned once after the last key, so the field has to cope with keys that arrive
    // in a burst. Only Latin-1 characters can be sent.
    void typeText(const QString &keys)
    {
        for (const QChar key : keys)
            QTest::keyClick(view.get(), key.toLatin1());
        turn();
    }

    // The point is in the target's own coordinates and is mapped to the window, then rounded to
    // whole pixels.
    void click(QQuickItem *target, QPointF at)
    {
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, target->mapToScene(at).toPoint());
        turn();
    }

    [[nodiscard]] int tipPercent() const
    {
        const auto match = QRegularExpression(QStringLiteral("Tip - (-?\\d+)%")).match(text("lblTip"));
        // "Tip - 18%" gives 18. The fallback is far from any percentage a test expects, so a
        // missing or changed label cannot pass as a value.
        return match.hasMatch() ? match.captured(1).toInt() : -1000;
    }

    void screenshot(const QString &name)
    {
        turn();
        // Gives running animations time to finish before the picture is taken.
        QTest::qWait(400);
        QDir().mkpath(QStringLiteral(CORVELLA_SCREENSHOT_DIR));
        const QImage image = view->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QStringLiteral(CORVELLA_SCREENSHOT_DIR "/%1.png").arg(name)));
    }

    // Members are destroyed from the last to the first: the view goes before the controller it
    // shows, and the controller before the services it uses.
    FakePlatform p;
    std::unique_ptr<HomeVC> home;
    std::unique_ptr<QQuickView> view;
    // Belongs to the view's item tree; valid only after open.
    PersonCarousel *carousel = nullptr;
};

TEST_F(HomeView, TypingPastingTheSliderAndTheStripReachTheRealLabels)
{
    open(false, {390, 844});
    QQuickItem *field = item("amountField");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(spinUntil([field] { return field->hasActiveFocus(); })) << "the field has the focus at set-up";
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$"));
    EXPECT_EQ(text("lblTotalBill"), QStringLiteral("$0.00"));

    typeText(QStringLiteral("12.5"));
    turn();
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$12.5"));
    // 15 % of 12.50 is 1.875, shown as 1.88; the total of 14.375 is shown as 14.38.
    EXPECT_EQ(text("lblTipAmount"), QStringLiteral("$1.88"));
    EXPECT_EQ(text("lblTotalBill"), QStringLiteral("$14.38"));

    // Refused keys leave the field as the filter left it.
    typeText(QStringLiteral(".x"));
    // Undo must not bring back an earlier text either.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$12.5"));

    // One Backspace for each character of "12.5"; the currency sign stays.
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Backspace);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$"));
    QGuiApplication::clipboard()->setText(QStringLiteral("86.40 EUR"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$86.40"));
    // The cursor stands behind all six characters of "$86.40", where typing would go on.
    EXPECT_EQ(field->property("cursorPosition").toInt(), 6);

    // Enter gives up the focus.
    key(Qt::Key_Return);
    EXPECT_FALSE(field->hasActiveFocus());
    EXPECT_FALSE(home->isAmountFocused());

    // A click on the slider moves it; the arrow keys then walk to 18 %.
    QQuickItem *slider = item("tipSlider");
    ASSERT_NE(slider, nullptr);
    click(slider, {slider->width() * 0.8, slider->height() * 0.5});
    ASSERT_NE(tipPercent(), 15) << "the click moved the slider";
    // At most 40 keys are sent, so a slider that does not respond fails the check below instead of
    // looping for good.
    for (int guard = 0; guard < 40 && tipPercent() != 18; ++guard)
        key(tipPercent() < 18 ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(tipPercent(), 18);
    EXPECT_EQ(p.settings.doubleForKey(keys::tipValue), 18.0);

    // Two steps along the strip: three persons.
    click(carousel, {carousel->width() * 0.5, carousel->height() * 0.5});
    EXPECT_EQ(home->persons(), 1) << "a tap selects nothing";
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    // The steps along the strip may be animated, so the count is final only when it rests.
    ASSERT_TRUE(spinUntil([this] { return !carousel->isMoving(); }));
    EXPECT_EQ(home->persons(), 3);

    // 18 % of 86.40 is 15.552 and the total 101.952; divided by three persons that is 5.184 and
    // 33.984, each shown with two decimals.
    EXPECT_EQ(text("lblTipAmount"), QStringLiteral("$15.55"));
    EXPECT_EQ(text("lblTotalBill"), QStringLiteral("$101.95"));
    EXPECT_EQ(text("lblTipPerson"), QStringLiteral("$5.18"));
    EXPECT_EQ(text("lblTotalAmount"), QStringLiteral("$33.98"));
}

TEST_F(HomeView, ADragComesToRestWithAPersonCentredAndOnlyVisibleCellsAreMade)
{
    // Stored before open, so that the strip is built with this many items from the start.
    p.settings.setInteger(1000, keys::maxPerson);
    open(false, {390, 844});
    ASSERT_EQ(carousel->count(), 1000);
    const int cellsAtRest = carousel->cellCount();
    // A window 390 wide has room for about nine items of pitch 45; the limit leaves some spare
    // cells but is far below 1000.
    EXPECT_LT(cellsAtRest, 15);

    const QPoint from = carousel->mapToScene({carousel->width() * 0.8, carousel->height() * 0.5}).toPoint();
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, from);
    // Ten moves of 20 points to the left, 8 ms apart, so the pointer is still fast when it is
    // released.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(view.get(), from - QPoint(step * 20, 0), 8);
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, from - QPoint(200, 0), 8);
    ASSERT_TRUE(spinUntil([this] { return !carousel->isMoving(); }));
    turn();

    // At rest exactly on an item, past the 200 points dragged.
    const double pitch = 45.0;
    EXPECT_DOUBLE_EQ(std::fmod(carousel->contentX(), pitch), 0.0);
    // 200 / 45 is about 4.4, so the nearest item is row 4, the fifth person; the speed at the
    // release may carry the strip further.
    EXPECT_GE(home->persons(), 5);
    EXPECT_EQ(home->persons(), static_cast<int>(carousel->contentX() / pitch) + 1);
    EXPECT_LT(carousel->cellCount(), 20) << "cells are reused, not made per item";

    // The wheel moves one person per notch.
    const int before = home->persons();
    // An angle delta of 120 is one notch of a common wheel; the negative sign moves the strip
    // forward.
    QWheelEvent wheel(carousel->mapToScene({10, 10}), view->mapToGlobal(QPoint(10, 10)), {}, {0, -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.get(), &wheel);
    ASSERT_TRUE(spinUntil([this] { return !carousel->isMoving(); }));
    EXPECT_EQ(home->persons(), before + 1);
}

TEST_F(HomeView, AReloadWithFewerPersonsClampsTheStrip)
{
    open(false, {390, 844});
    // Row 19 stands for 20 persons, since the count is the row plus one.
    carousel->scrollToItem(19, 1, false);
    turn();
    ASSERT_EQ(home->persons(), 20);
    // The new maximum is stored before the notification is posted, so that the reload reads the
    // smaller value.
    p.settings.setInteger(10, keys::maxPerson);
    p.notifications.post(QStringLiteral("hideKeyboard"));
    turn();
    EXPECT_EQ(carousel->count(), 10);
    // Row 19 is gone, so the strip falls back to the last row, 9.
    EXPECT_EQ(home->persons(), 10);
}

struct Shot
{
    // Used both for the file name and, with the dashes replaced, for the test name.
    const char *name;
    bool pad;
    QSize size;
    bool dark;
    bool filled = true;
};

class HomeViewShots : public HomeView, public ::testing::WithParamInterface<Shot>
{
};

TEST_P(HomeViewShots, Screenshot)
{
    const auto &s = GetParam();
    // Set before open, so that the screen is built with the right colours, and put back at the end
    // because the application object is shared by all tests.
    QGuiApplication::setPalette(s.dark ? darkPalette() : QPalette());
    open(s.pad, s.size);
    if (s.filled) {
        typeText(QStringLiteral("86.40"));
        home->tipSlider(0.18);
        carousel->scrollToItem(3, 1, false);
        turn();
        // 86.40 plus 18 % is 101.952; row 3 means four persons, and a quarter of it is 25.488.
        ASSERT_EQ(text("lblTotalAmount"), QStringLiteral("$25.49"));
    }
    screenshot(QString::fromLatin1(s.name));
    QGuiApplication::setPalette(QPalette());
}

INSTANTIATE_TEST_SUITE_P(Layouts, HomeViewShots,
                         ::testing::Values(Shot{"home-phone-light", false, {390, 844}, false},
                                           Shot{"home-phone-dark", false, {390, 844}, true},
                                           Shot{"home-pad-light", true, {1024, 768}, false},
                                           Shot{"home-pad-dark", true, {1024, 768}, true},
                                           Shot{"home-phone-empty", false, {390, 844}, false, false},
                                           Shot{"home-phone-short", false, {390, 620}, false}),
                         [](const auto &row) {
                             std::string name = row.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace corvella::testing
