#include "common/LookProbe.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "common/RowName.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"
#include "fakes/TestApplication.h"
#include "screens/theme/ThemeChooser.h"
#include "themes/ThemeChoice.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_ThemesPlugin)

namespace corvella::testing {
namespace {

// The theme screen drawn by its real page, bar included, in an offscreen
// window; the main queue is turned by hand after each event, as the event
// loop would.
class ThemePage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        ensureApplication<QGuiApplication>();
    }

    void open(QSize size)
    {
        seedLaunchDefaults(p.settings);
        p.window.resize(size.width(), size.height());
        theme = std::make_unique<ThemeChooser>(p.services);
        theme->prepare();
        back.emplace(theme.get(), &ThemeChooser::backRequested);
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setInitialProperties({ { QStringLiteral("screen"), QVariant::fromValue(theme.get()) } });
        view->setSource(QUrl(QStringLiteral("qrc:/Corvella/Themes/ThemePage.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready) << qPrintable(view->errors().value(0).toString());
        view->resize(size);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        turn();
        grid = item("swatchGrid");
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(spinUntil([this] { return grid->hasActiveFocus(); })) << "the grid takes the keyboard";
    }

    [[nodiscard]] QQuickItem *item(const QString &name) const { return findItem(view->rootObject(), name); }

    [[nodiscard]] QQuickItem *swatch(int row) const { return item(QStringLiteral("swatch%1").arg(row)); }

    void turn()
    {
        p.mainQueue.drain();
        QCoreApplication::processEvents();
        p.mainQueue.drain();
    }

    void key(Qt::Key k)
    {
        QTest::keyClick(view.get(), k);
        turn();
    }

    [[nodiscard]] int current() const { return grid->property("currentIndex").toInt(); }

    FakePlatform p;
    std::unique_ptr<ThemeChooser> theme;
    // The page's asks to leave.
    std::optional<QSignalSpy> back;
    // Declared after the screen: the view goes before the screen it shows.
    std::unique_ptr<QQuickView> view;
    QQuickItem *grid = nullptr;
};

TEST_F(ThemePage, ArrowsWalkTheGridEnterAndSpaceChooseEscapeGoesBack)
{
    storeThemeChoice(p.settings, 4);
    open({ 390, 844 });
    EXPECT_EQ(current(), 4) << "the keyboard starts on the current theme";

    key(Qt::Key_Right);
    EXPECT_EQ(current(), 5);
    key(Qt::Key_Down);
    EXPECT_EQ(current(), 8) << "three swatches a row on a phone";
    key(Qt::Key_Return);
    EXPECT_EQ(p.settings.integerForKey(keys::bgColor), 8);
    EXPECT_EQ(p.settings.stringForKey(keys::btnColor), std::optional<std::string>("FB872B"));

    for (const Qt::Key k : { Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left })
        key(k);
    EXPECT_EQ(current(), 0) << "the walk stops at the edges";
    key(Qt::Key_Space);
    EXPECT_EQ(p.settings.integerForKey(keys::bgColor), 0);
    EXPECT_EQ(p.settings.stringForKey(keys::btnColor), std::optional<std::string>("white"));

    key(Qt::Key_Escape);
    EXPECT_EQ(back->count(), 1);
}

TEST_F(ThemePage, AClickChoosesAndMovesTheMarkAndTheNamesSayWhichIsChosen)
{
    open({ 390, 844 });
    QQuickItem *silver = swatch(12);
    ASSERT_NE(silver, nullptr);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
        silver->mapToScene({ silver->width() / 2, silver->height() / 2 }).toPoint());
    turn();
    EXPECT_EQ(p.settings.integerForKey(keys::bgColor), 12);
    EXPECT_EQ(current(), 12);

    QAccessible::setActive(true);
    for (int row : { 0, 1, 12 }) {
        QQuickItem *cell = swatch(row);
        ASSERT_NE(cell, nullptr) << row;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cell);
        ASSERT_NE(accessible, nullptr) << row;
        EXPECT_EQ(accessible->text(QAccessible::Name), theme->swatches()->cell(row).themeName) << row;
        EXPECT_EQ(accessible->state().selected, row == 12) << row;
        const QQuickItem *mark = cell->findChild<QQuickItem *>(QStringLiteral("selectionMark"));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isVisible(), row == 12) << row;
    }
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(swatch(12))->text(QAccessible::Name), QStringLiteral("Reflex Silver"));
    QAccessible::setActive(false);
}

// A window resized while the theme screen shows keeps full rows of the new
// size: three swatches a row in the phone layout, each a third of the width
// less 15, four in the pad's from 700 points on, each a quarter less 15. No
// gap of a missing column, no crowd of small ones.
TEST_F(ThemePage, AResizedWindowKeepsFullRowsOfTheNewSize)
{
    open({ 390, 844 });
    struct Step
    {
        int width;
        int columns;
        double side;
    };
    for (const Step step : { Step { 780, 4, 180 }, Step { 699, 3, 218 }, Step { 320, 3, 320.0 / 3 - 15 },
             Step { 700, 4, 160 }, Step { 390, 3, 115 } }) {
        p.window.resize(step.width, 844);
        view->resize(step.width, 844);
        turn();
        EXPECT_EQ(grid->property("columns").toInt(), step.columns) << step.width;
        QQuickItem *first = swatch(0);
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->width(), step.side, 0.5) << step.width;
    }
}

// The bar names the screen and its back control asks to leave it.
TEST_F(ThemePage, TheBarsBackControlLeavesTheScreen)
{
    open({ 390, 844 });
    QQuickItem *title = item(QStringLiteral("navigationTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Theme"));
    QQuickItem *backButton = item(QStringLiteral("backButton"));
    ASSERT_NE(backButton, nullptr);
    QTest::mouseClick(
        view.get(), Qt::LeftButton, {}, backButton->mapToScene(backButton->boundingRect().center()).toPoint());
    turn();
    EXPECT_EQ(back->count(), 1);
}

// ---- What each look and layout shows --------------------------------------

struct Shot
{
    const char *name;
    bool pad;
    bool dark;
    int theme;
    const ExpectedLook *look;
};

// Each row is kept as a picture for a person to look at, and checks what the
// picture must show: the look's background and bar title, swatches painted
// with their themes' colours, and three swatches a row on a phone, four on
// a pad.
class ThemeViewShots : public ThemePage, public ::testing::WithParamInterface<Shot>
{
protected:
    [[nodiscard]] QRectF sceneRect(QQuickItem *found) const
    {
        return found ? found->mapRectToScene(found->boundingRect()) : QRectF();
    }

    // The picture, bar and all.
    QImage picture(const QString &name)
    {
        turn();
        EXPECT_NE(item(QStringLiteral("navigationBar")), nullptr);
        const QImage image = view->grabWindow();
        QDir().mkpath(QStringLiteral(CORVELLA_SCREENSHOT_DIR));
        EXPECT_TRUE(image.save(QStringLiteral(CORVELLA_SCREENSHOT_DIR "/%1.png").arg(name)));
        return image;
    }

    // A swatch's colour `inset` pixels in from one of its corners.
    [[nodiscard]] QColor swatchCorner(const QImage &image, int row, Qt::Corner corner, int inset) const
    {
        const QRect box = sceneRect(swatch(row)).toAlignedRect();
        const QPoint at = cornerPoint(box.size(), corner, inset);
        return image.pixelColor(box.topLeft() + at);
    }
};

TEST_P(ThemeViewShots, ShowsTheLookAndTheGrid)
{
    const Shot &shot = GetParam();
    QGuiApplication::setPalette(shot.dark ? darkPalette() : QPalette());
    storeThemeChoice(p.settings, shot.theme);
    const QSize size = shot.pad ? QSize(1024, 768) : QSize(390, 844);
    open(size);
    const QImage image = picture(QString::fromLatin1(shot.name));
    QGuiApplication::setPalette(QPalette());
    ASSERT_EQ(image.size(), size);

    const ExpectedLook &look = *shot.look;
    expectGround(image, look);
    expectText(image, sceneRect(item(QStringLiteral("navigationTitle"))), look, "the bar's title");

    // The plain swatch shows the palette's ground, a two-colour theme's
    // swatch its gradient corner to corner (inside the chosen swatch's
    // frame), where they are in sight below the bar: the grid opens on the
    // chosen theme.
    const QRectF below
        = QRectF(image.rect()).adjusted(0, sceneRect(item(QStringLiteral("navigationBar"))).bottom(), 0, 0);
    const auto inSight = [&below, this](int row) { return below.contains(sceneRect(swatch(row))); };
    if (inSight(0)) {
        const QColor plainGround = shot.dark ? plainDark.groundFrom : plainLight.groundFrom;
        EXPECT_TRUE(colourNear(swatchCorner(image, 0, Qt::TopLeftCorner, 6), plainGround, 3)) << "the plain swatch";
    }
    for (const auto &[row, gradient] : { std::pair { 1, &oceanBlue }, std::pair { 12, &reflexSilver } }) {
        if (!inSight(row))
            continue;
        const Qt::Corner from = gradient->fromCorner;
        EXPECT_TRUE(colourNear(swatchCorner(image, row, from, 6), gradient->groundFrom, 20)) << gradient->name;
        EXPECT_TRUE(colourNear(swatchCorner(image, row, oppositeCorner(from), 6), gradient->groundTo, 20))
            << gradient->name;
    }
    EXPECT_TRUE(below.intersects(sceneRect(swatch(shot.theme)))) << "the chosen swatch is in sight";

    // Three swatches a row on a phone of 390 points, four on a pad of 1024:
    // the row before the chosen one's (or the first) is full, the next
    // swatch starts a row of its own.
    const int perRow = shot.pad ? 4 : 3;
    const int start = std::max(0, (shot.theme / perRow - 1) * perRow);
    const QRectF first = sceneRect(swatch(start));
    EXPECT_NEAR(first.width(), shot.pad ? 241 : 115, 0.5);
    EXPECT_EQ(first.width(), first.height()) << "swatches are square";
    EXPECT_EQ(sceneRect(swatch(start + perRow - 1)).top(), first.top());
    EXPECT_GT(sceneRect(swatch(start + perRow)).top(), first.top());
    EXPECT_EQ(sceneRect(swatch(start + perRow)).left(), first.left());
}

INSTANTIATE_TEST_SUITE_P(Looks, ThemeViewShots,
    ::testing::Values(Shot { "theme_phone_plain_light", false, false, 0, &plainLight },
        Shot { "theme_phone_plain_dark", false, true, 0, &plainDark },
        Shot { "theme_phone_ocean_blue", false, false, 1, &oceanBlue },
        Shot { "theme_phone_reflex_silver", false, false, 12, &reflexSilver },
        Shot { "theme_phone_argon", false, false, 23, &argon },
        Shot { "theme_pad_plain_light", true, false, 0, &plainLight },
        Shot { "theme_pad_plain_dark", true, true, 0, &plainDark },
        Shot { "theme_pad_ocean_blue", true, false, 1, &oceanBlue },
        Shot { "theme_pad_reflex_silver", true, false, 12, &reflexSilver },
        Shot { "theme_pad_argon", true, false, 23, &argon }),
    RowName {});

} // namespace
} // namespace corvella::testing
