#include "app/App.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "common/SceneSettled.h"
#include "core/SettingsKeys.h"
#include "platform/Presenter.h"
#include "platform/qt/JsonSettingsBackend.h"
#include "qml/AppPages.h"
#include "qml/OffscreenApp.h"
#include "screens/menu/SideMenu.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace corvella::testing {
namespace {

// The real app started at a phone's size on a returning profile, its window
// then resized by hand across the width where the pad layout begins: what a
// person sees follows, and nothing they typed or opened is lost.
class WindowWidthTest : public OffscreenApp
{
protected:
    void SetUp() override
    {
        OffscreenApp::SetUp();
        JsonSettingsBackend(JsonSettingsBackend::defaultFilePath()).setValue(keys::isWelcom, true);
        app = std::make_unique<App>(LaunchOptions {}, english());
        ASSERT_TRUE(app->start());
        window = app->quickWindow();
        ASSERT_NE(window, nullptr);
        window->requestActivate();
        ASSERT_TRUE(
            spinUntil([this] { return pages().showing("calculatorPage") && item("personCarousel"); }, launchTimeoutMs));
        ASSERT_NO_FATAL_FAILURE(settle("the launch"));
    }

    [[nodiscard]] AppPages pages() const { return AppPages(*app); }

    // The visible item named `name` anywhere in the window, popups included.
    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return findItem(window->contentItem(), QString::fromLatin1(name), true);
    }

    [[nodiscard]] QRectF box(const char *name) const
    {
        const QQuickItem *found = item(name);
        return found ? found->mapRectToScene(found->boundingRect()) : QRectF();
    }

    void settle(const std::string &what)
    {
        QStringList moving;
        const bool still = spinUntil([&] { return (moving = stillMoving(window)).isEmpty(); }, launchTimeoutMs);
        ASSERT_TRUE(still) << what << " never settled: " << moving.join(u", ").toStdString();
    }

    // Resizes the window as a person drags its edge, and waits until the
    // screens are laid out for the new width.
    void resizeTo(int width)
    {
        window->resize(width, 844);
        ASSERT_TRUE(spinUntil([&] { return window->contentItem()->width() == width; }))
            << "the window stays " << window->width() << " px wide";
        ASSERT_NO_FATAL_FAILURE(settle("the window at " + std::to_string(width)));
    }

    // Kept for a person to look at: the window as it is now.
    void picture(const std::string &name) const
    {
        QDir().mkpath(QStringLiteral(CORVELLA_SCREENSHOT_DIR));
        EXPECT_TRUE(window->grabWindow().save(
            QStringLiteral(CORVELLA_SCREENSHOT_DIR "/%1.png").arg(QString::fromStdString(name))));
    }

    [[nodiscard]] QObject *panel() const { return window->findChild<QObject *>(QStringLiteral("leftPanel")); }
    [[nodiscard]] bool panelOpen() const { return panel() && panel()->property("opened").toBool(); }

    [[nodiscard]] double rowCardHeight() const
    {
        const QQuickItem *row = item("menuRow2-0");
        const auto *card = row ? row->findChild<QQuickItem *>(QStringLiteral("rowCard")) : nullptr;
        return card ? card->height() : -1.0;
    }

    [[nodiscard]] QString amount() const { return item("amountField")->property("text").toString(); }
    [[nodiscard]] int persons() const { return item("personCarousel")->property("value").toInt(); }
    [[nodiscard]] int restingRow() const
    {
        int row = -1;
        QMetaObject::invokeMethod(item("personCarousel"), "restingRow", Q_RETURN_ARG(int, row));
        return row;
    }

    // The calculator's arrangement: the result cards beside the inputs (the
    // pad's) or under them (the phone's), inside the window either way.
    void expectCalculator(bool padLayout)
    {
        const QRectF field = box("amountField");
        const QRectF strip = box("personCarousel");
        const QRectF results = box("totalCard");
        ASSERT_FALSE(field.isEmpty() || strip.isEmpty() || results.isEmpty());
        if (padLayout) {
            EXPECT_GE(results.left(), field.right()) << "the results stand beside the inputs";
            EXPECT_LT(results.top(), strip.bottom()) << "the results stand beside the inputs";
        } else {
            EXPECT_GE(results.top(), strip.bottom()) << "the results stand under the inputs";
            EXPECT_NEAR(results.left(), 20, 1);
        }
        EXPECT_LE(results.right(), window->width()) << "the results stay inside the window";
        EXPECT_GE(field.left(), 0);
    }

    // What a person typed and chose, read off the screen.
    void expectKept(const QString &total)
    {
        EXPECT_EQ(amount(), QStringLiteral("$86.40"));
        EXPECT_EQ(persons(), 4);
        EXPECT_EQ(restingRow(), 3) << "the strip rests on the fourth person";
        EXPECT_EQ(item("totalPerPerson")->property("text").toString(), total);
    }

    std::unique_ptr<App> app;
    QQuickWindow *window = nullptr;
};

TEST_F(WindowWidthTest, TheCalculatorAndTheOpenMenuFollowTheWidthAndKeepWhatWasTyped)
{
    expectCalculator(false);
    QQuickItem *field = item("amountField");
    ASSERT_TRUE(spinUntil([field] { return field->hasActiveFocus(); }));
    for (const char key : std::string_view("86.40"))
        QTest::keyClick(window, key);
    QQuickItem *strip = item("personCarousel");
    strip->forceActiveFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Right);
    ASSERT_TRUE(spinUntil([this] { return persons() == 4; })) << persons();
    ASSERT_NO_FATAL_FAILURE(settle("the strip"));
    const QString total = item("totalPerPerson")->property("text").toString();
    ASSERT_NE(total, QStringLiteral("$0.00"));
    expectKept(total);

    // The narrowest pad layout and the widest phone's, then a pad's width.
    for (const int width : { 700, 699, 1024, 390 }) {
        SCOPED_TRACE(width);
        const bool padLayout = width >= 700;
        ASSERT_NO_FATAL_FAILURE(resizeTo(width));
        expectCalculator(padLayout);
        expectKept(total);
        EXPECT_EQ(box("personCarousel").height(), padLayout ? 110 : 86) << "the strip's larger numbers on a pad";
        picture("resized-calculator-" + std::to_string(width));
    }

    // The menu open across the switch: its rows and its panel follow.
    app->shell().openSideMenu();
    ASSERT_TRUE(spinUntil([this] { return panelOpen() && item("menuRow2-0"); }));
    for (const int width : { 390, 1024, 699, 768 }) {
        SCOPED_TRACE(width);
        const bool padLayout = width >= 700;
        ASSERT_NO_FATAL_FAILURE(resizeTo(width));
        EXPECT_TRUE(panelOpen()) << "the menu stays open";
        EXPECT_EQ(rowCardHeight(), padLayout ? 80 : 50);
        EXPECT_EQ(panel()->property("width").toReal(), padLayout ? width / 2.0 : width - 40.0);
        picture("resized-menu-" + std::to_string(width));
    }
    app->shell().closeSideMenu();
    ASSERT_TRUE(spinUntil([this] { return !panel()->property("visible").toBool(); }));
    expectKept(total);
}

TEST_F(WindowWidthTest, TheThemePageStaysOpenWhileItsGridFollowsTheWidth)
{
    app->shell().openSideMenu();
    ASSERT_TRUE(spinUntil([this] { return panelOpen() && item("menuRow0-0"); }));
    SideMenu *menu = app->shell().sideMenu();
    ASSERT_NE(menu, nullptr);
    menu->chooseRow(MenuRow::Theme); // Theme
    ASSERT_TRUE(spinUntil([&] { return pages().showing("themePage") && item("swatch5"); }));

    // Three swatches a row below the pad layout's width, four from it on:
    // the window's third less 15, its quarter less 15.
    struct Step
    {
        int width;
        double side;
        int perRow;
    };
    for (const Step step :
        { Step { 390, 115, 3 }, Step { 1024, 241, 4 }, Step { 699, 218, 3 }, Step { 700, 160, 4 } }) {
        SCOPED_TRACE(step.width);
        ASSERT_NO_FATAL_FAILURE(resizeTo(step.width));
        EXPECT_EQ(pages().topName(), QStringLiteral("themePage")) << "the theme page stays";
        const QRectF first = box("swatch0");
        EXPECT_NEAR(first.width(), step.side, 0.5);
        EXPECT_EQ(box(("swatch" + std::to_string(step.perRow - 1)).c_str()).top(), first.top());
        EXPECT_GT(box(("swatch" + std::to_string(step.perRow)).c_str()).top(), first.top());
        picture("resized-themes-" + std::to_string(step.width));
    }
    pages().topModel<ThemeChooser>()->goBack();
    ASSERT_TRUE(spinUntil([&] { return pages().showing("calculatorPage"); }));
    ASSERT_NO_FATAL_FAILURE(settle("the calculator"));
    expectCalculator(true);
}

TEST_F(WindowWidthTest, AnOpenShareSheetIsAPopoverOnAPadAndASheetOnAPhone)
{
    ASSERT_NO_FATAL_FAILURE(resizeTo(1024));
    app->services().presenter.presentShareSheet(
        ShareContent { QStringLiteral("Tip: 3.00"), {}, QRectF(100, 100, 0, 0), {} }, [](bool) {});
    QObject *sheet = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        sheet = window->findChild<QObject *>(QStringLiteral("shareSheet"));
        return sheet && sheet->property("opened").toBool();
    }));
    ASSERT_NO_FATAL_FAILURE(settle("the share popover"));
    const auto size = [&sheet](const char *name) { return sheet->property(name).toReal(); };
    EXPECT_EQ(size("width"), 500);
    EXPECT_EQ(size("height"), 600);

    // Narrowed to a phone's width, the same share is the phone's sheet: as
    // wide as the window, along its bottom edge.
    ASSERT_NO_FATAL_FAILURE(resizeTo(390));
    EXPECT_TRUE(sheet->property("opened").toBool()) << "the share stays open";
    EXPECT_EQ(size("width"), 390);
    EXPECT_EQ(size("y") + size("height"), window->height());
    picture("resized-share-390");
}

} // namespace
} // namespace corvella::testing
