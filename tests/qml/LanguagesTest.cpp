#include "AppPages.h"
#include "OffscreenApp.h"
#include "app/App.h"
#include "app/AppConstants.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "common/SceneSettled.h"
#include "common/ScopedEnv.h"
#include "core/SettingsKeys.h"
#include "fakes/FakeXdgMime.h"
#include "platform/Presenter.h"
#include "platform/qt/JsonSettingsBackend.h"
#include "screens/menu/SideMenu.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace corvella::testing {
namespace {

// What a person reads in each language, written out from the catalogues by
// hand: the menu button's name, the tip label at the default 15 % (its
// percentage as the money locale writes it: a no-break space U+00A0 before
// "%" in de_DE, fr_FR and es_ES, Arabic-Indic digits, the Arabic percent sign
// and an Arabic letter mark U+061C in ar_EG), the name of the "+" that rounds
// the total, the direction the window reads in, the money locale and its
// digits for one and two persons.
struct LanguageCase
{
    const char *name;
    const char *language;
    const char *menuButton;
    const char *tipLabel;
    const char *roundTotalUp;
    bool rightToLeft;
    const char *moneyLocale;
    const char *onePerson;
    const char *twoPersons;
};

const LanguageCase languageCases[] = {
    { "English", "en", "Menu", "Tip - 15%", "Round total up", false, "en_US.UTF-8", "1", "2" },
    { "German", "de", "Menü", "Trinkgeld – 15\u00a0%", "Gesamtbetrag aufrunden", false, "de_DE.UTF-8", "1", "2" },
    { "French", "fr", "Menu", "Pourboire – 15\u00a0%", "Arrondir le total à l’unité supérieure", false, "fr_FR.UTF-8",
        "1", "2" },
    { "Spanish", "es", "Menú", "Propina – 15\u00a0%", "Redondear el total hacia arriba", false, "es_ES.UTF-8", "1",
        "2" },
    { "Arabic", "ar", "القائمة", "الإكرامية – ١٥٪\u061C", "تقريب الإجمالي للأعلى", true, "ar_EG.UTF-8", "١", "٢" },
};
const LanguageCase &arabic = languageCases[4];

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

// Types `text` a character at a time, as a keyboard of any script sends it.
void typeText(QWindow *window, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The narrowest window the app allows, and the phone's own width.
constexpr int narrowWidth = 320;
constexpr int phoneWidth = app::phoneWidth;

// Every text shown under `root` that does not fit its box: cut off with an
// ellipsis, wider than the room it was given, or taller than its box (its
// lines wrapped below it, where they are cut off or run into what follows).
void collectOverflows(QQuickItem *root, QStringList &overflows)
{
    if (!root || !root->isVisible() || root->opacity() == 0)
        return;
    if (root->inherits("QQuickText") && root->objectName() != QLatin1String("textHalo")) {
        const QString text = root->property("text").toString();
        const double width = root->width();
        const double used = root->property("contentWidth").toDouble();
        const double height = root->height();
        const double usedHeight = root->property("contentHeight").toDouble();
        // The room the text's parent gives it (a column's width in a row of two).
        const QQuickItem *box = root->parentItem();
        const double room = box ? box->width() : 0;
        const bool spills = room > 0 && (root->x() < -1 || root->x() + std::max(width, used) > room + 1);
        if (!text.isEmpty() && (root->property("truncated").toBool() || (width > 0 && used > width + 1) || spills))
            overflows.append(
                QStringLiteral("%1 (%2 px of %3 at %4 in %5)").arg(text).arg(used).arg(width).arg(root->x()).arg(room));
        else if (!text.isEmpty() && height > 0 && usedHeight > height + 1)
            overflows.append(QStringLiteral("%1 (%2 px high in a box of %3, %4 lines)")
                                 .arg(text)
                                 .arg(usedHeight)
                                 .arg(height)
                                 .arg(root->property("lineCount").toInt()));
    }
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        collectOverflows(child, overflows);
}

// Where every text shown stands and how much room its words take: a layout
// still on its way changes them from one turn of the event loop to the next.
void collectTextBoxes(QQuickItem *root, QList<QRectF> &boxes)
{
    if (!root || !root->isVisible())
        return;
    if (root->inherits("QQuickText")) {
        boxes.append(root->mapRectToScene(QRectF(0, 0, root->width(), root->height())));
        boxes.append(
            QRectF(0, 0, root->property("contentWidth").toDouble(), root->property("contentHeight").toDouble()));
    }
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        collectTextBoxes(child, boxes);
}

// The real app on a returning profile, in the language of the case.
class LanguagesTest : public OffscreenApp, public ::testing::WithParamInterface<LanguageCase>
{
protected:
    void SetUp() override
    {
        OffscreenApp::SetUp();
        // A desktop without a mail program: Help answers with an alert.
        ASSERT_TRUE(writeFakeXdgMime(QDir(bin.path()), ""));
        savedPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ':' + *savedPath);
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, true);
        moneyLocale.emplace("LC_ALL", GetParam().moneyLocale);
        app.emplace(LaunchOptions {}, language());
        ASSERT_TRUE(app->start());
        window = app->quickWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(spinUntil([this] { return item("menuButton") != nullptr; }, launchTimeoutMs));
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        app.reset();
        moneyLocale.reset();
        QGuiApplication::setPalette(QPalette());
        if (savedPath)
            qputenv("PATH", *savedPath);
    }

    // Starts the app again, on the same profile, with `options`.
    void restart(const LaunchOptions &options)
    {
        app.reset();
        app.emplace(options, language());
        ASSERT_TRUE(app->start());
        window = app->quickWindow();
        ASSERT_NE(window, nullptr);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    [[nodiscard]] AppPages pages() { return AppPages(*app); }

    [[nodiscard]] QObject *popup(const char *name) const
    {
        return window->findChild<QObject *>(QString::fromLatin1(name));
    }

    // What a popup shows: its content.
    [[nodiscard]] QQuickItem *content(QObject *shown) const
    {
        return shown ? shown->property("contentItem").value<QQuickItem *>() : nullptr;
    }

    [[nodiscard]] bool opened(const char *name) const
    {
        const QObject *found = popup(name);
        return found && found->property("opened").toBool();
    }

    void click(const char *name)
    {
        QQuickItem *target = item(name);
        ASSERT_NE(target, nullptr) << name;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Waits until the screen stands still (nothing moving, loading or
    // waiting for its layout) and every text stands where it stood, in as
    // much room, a turn of the event loop before: a check made any earlier
    // passes on a layout not made yet.
    void settle(const std::string &what)
    {
        QStringList moving;
        QList<QRectF> before;
        const bool still = spinUntil(
            [&] {
                moving = stillMoving(window);
                QList<QRectF> now;
                collectTextBoxes(window->contentItem(), now);
                const bool same = moving.isEmpty() && !now.isEmpty() && now == before;
                before = now;
                return same;
            },
            launchTimeoutMs);
        ASSERT_TRUE(still) << what << " never settled: " << moving.join(u", ").toStdString();
    }

    // Makes the window `width` wide and waits until the screen has that
    // width and has been laid out for it: the offscreen platform hands a new
    // size over queued.
    void resizeTo(int width)
    {
        window->resize(width, window->height());
        ASSERT_TRUE(spinUntil([&] { return window->width() == width && window->contentItem()->width() == width; }))
            << "the window stays " << window->width() << " px wide";
        settle("the resized window");
    }

    // Every word of the screen on show (what lies under the item `shown`
    // finds once the screen has settled, the whole window by default) fits
    // its place, checked at the window's width.
    void expectEveryWordFits(const std::string &screen, const std::function<QQuickItem *()> &shown = {})
    {
        settle(screen);
        QQuickItem *root = shown ? shown() : window->contentItem();
        ASSERT_NE(root, nullptr) << screen << " is not on show";
        const int width = window->width();
        checked[width].append(QString::fromStdString(screen));
        QStringList found;
        collectOverflows(root, found);
        EXPECT_TRUE(found.isEmpty()) << screen << " at " << width << " px:\n" << found.join(u'\n').toStdString();
    }

    QTemporaryDir bin;
    std::optional<QByteArray> savedPath;
    // The screens checked, by the window's width at the time.
    std::map<int, QStringList> checked;

    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return findItem(window->contentItem(), QString::fromLatin1(name), true);
    }

    [[nodiscard]] QString shown(const char *name) const
    {
        return shownText(window->contentItem(), QString::fromLatin1(name));
    }

    // Where the item's middle stands across the window, from 0 to 1.
    [[nodiscard]] double across(const char *name) const
    {
        QQuickItem *found = item(name);
        const QPointF middle = found->mapToScene(QPointF(found->width() / 2, 0));
        return middle.x() / window->width();
    }

    [[nodiscard]] static QLocale language() { return QLocale(QString::fromLatin1(GetParam().language)); }

    std::optional<ScopedEnv> moneyLocale;
    std::optional<App> app;
    QQuickWindow *window = nullptr;
};

TEST_P(LanguagesTest, TheCalculatorSpeaksTheLanguageAndReadsInItsDirection)
{
    const LanguageCase &c = GetParam();
    EXPECT_EQ(accessibleName(item("menuButton")), QString::fromUtf8(c.menuButton));
    EXPECT_EQ(accessibleName(item("totalUp")), QString::fromUtf8(c.roundTotalUp));
    EXPECT_TRUE(spinUntil([&] { return shown("tipLabel") == QString::fromUtf8(c.tipLabel); }))
        << shown("tipLabel").toStdString();

    // The menu button leads: on the left, on the right when the language
    // reads from the right; the share button stands opposite.
    EXPECT_EQ(QGuiApplication::layoutDirection() == Qt::RightToLeft, c.rightToLeft);
    EXPECT_EQ(across("menuButton") > 0.5, c.rightToLeft);
    EXPECT_EQ(across("shareButton") < 0.5, c.rightToLeft);

    // The person strip counts from the leading edge too, and the arrow that
    // points that way goes to more persons.
    QQuickItem *strip = item("personCarousel");
    ASSERT_NE(strip, nullptr);
    const auto numberAt = [strip](const char *number) -> std::optional<double> {
        const auto cells = strip->childItems();
        for (QQuickItem *cell : cells)
            if (cell->property("number").toString() == QString::fromUtf8(number))
                return cell->mapToScene(QPointF(cell->width() / 2, 0)).x();
        return std::nullopt;
    };
    ASSERT_TRUE(spinUntil([&] { return numberAt(c.onePerson) && numberAt(c.twoPersons); }));
    EXPECT_EQ(*numberAt(c.twoPersons) < *numberAt(c.onePerson), c.rightToLeft);
    strip->forceActiveFocus();
    QTest::keyClick(window, c.rightToLeft ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_TRUE(spinUntil([strip] { return strip->property("value").toInt() == 2; }))
        << strip->property("value").toInt();
}

// Every screen at the phone's width and at the narrowest the window allows:
// the calculator, the side menu, the alert Help gives without a mail
// program, the theme screen, and the save dialog over the share sheet.
TEST_P(LanguagesTest, EveryWordFitsEveryScreenOnThePhoneAndOnANarrowWindow)
{
    for (const int width : { phoneWidth, narrowWidth }) {
        SCOPED_TRACE(width);
        ASSERT_NO_FATAL_FAILURE(resizeTo(width));
        // The screens made anew at this width, as a window started at it
        // makes them (a layout made at one width and then resized can hide
        // what a layout made at the other shows).
        const QPointer<Calculator> before = app->shell().calculator();
        app->shell().showCalculator();
        ASSERT_TRUE(spinUntil(
            [&] { return before.isNull() && pages().showing("calculatorPage") && item("personCarousel") != nullptr; }));
        expectEveryWordFits("the calculator", [&] { return pages().top(); });

        // The side menu's rows, with their limits beside them.
        app->shell().openSideMenu();
        ASSERT_TRUE(spinUntil([&] { return opened("leftPanel") && item("menuRow1-2") != nullptr; }));
        expectEveryWordFits("the menu", [&] { return item("leftPanelContent"); });

        click("menuRow1-2"); // Help
        ASSERT_TRUE(spinUntil([&] { return opened("alert"); }));
        expectEveryWordFits("the alert", [&] { return content(popup("alert")); });
        click("alertButton0");
        ASSERT_TRUE(spinUntil([&] { return !popup("alert")->property("visible").toBool(); }));

        SideMenu *menu = app->shell().sideMenu();
        ASSERT_NE(menu, nullptr);
        menu->chooseRow(MenuRow::Theme); // Theme
        ASSERT_TRUE(spinUntil([&] { return pages().showing("themePage") && pages().menuClosed(); }));
        expectEveryWordFits("the theme screen", [&] { return pages().top(); });
        pages().topModel<ThemeChooser>()->goBack();
        ASSERT_TRUE(spinUntil([&] { return pages().showing("calculatorPage"); }));

        app->services().presenter.presentShareSheet(
            ShareContent { QStringLiteral("Tip: 3.00\nTotal: 23.00"), {}, {}, {} }, [](bool) {});
        ASSERT_TRUE(spinUntil([&] { return opened("shareSheet"); }));
        click("shareSave");
        QObject *sheet = popup("shareSheet");
        auto saveDialog = [sheet] { return sheet->property("saveDialog").value<QObject *>(); };
        ASSERT_TRUE(spinUntil([&] { return saveDialog() && saveDialog()->property("visible").toBool(); }));
        expectEveryWordFits("the save dialog", [&] { return content(saveDialog()); });
        QMetaObject::invokeMethod(saveDialog(), "close");
        QMetaObject::invokeMethod(sheet, "close");
        ASSERT_TRUE(spinUntil([&] { return !sheet->property("visible").toBool(); }));
    }
    // The narrow window was checked as fully as the phone, at its own width.
    EXPECT_EQ(checked[narrowWidth], checked[phoneWidth]);
}

// The four onboarding pages of a first launch, on the phone and on a narrow
// window: their titles and descriptions wrap within their place.
TEST_P(LanguagesTest, EveryOnboardingPageFitsOnThePhoneAndOnANarrowWindow)
{
    JsonSettingsBackend(JsonSettingsBackend::defaultFilePath()).setValue(keys::isWelcom, false);
    for (const int width : { phoneWidth, narrowWidth }) {
        SCOPED_TRACE(width);
        ASSERT_NO_FATAL_FAILURE(restart(LaunchOptions {}));
        ASSERT_TRUE(spinUntil([&] { return item("pager") != nullptr; }, launchTimeoutMs));
        QObject *onboarding = item("pager")->parentItem()->property("screen").value<QObject *>();
        ASSERT_NE(onboarding, nullptr);
        const int pageCount = onboarding->property("pageCount").toInt();
        ASSERT_EQ(pageCount, 4);
        ASSERT_NO_FATAL_FAILURE(resizeTo(width));
        auto currentPage = [onboarding] { return onboarding->property("currentPage").toInt(); };
        // A first launch opens on the first page, in either direction, and
        // the arrow that points toward the next page (left, when the pages
        // run from the right) turns to it.
        EXPECT_EQ(currentPage(), 0);
        QTest::keyClick(window, GetParam().rightToLeft ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_TRUE(spinUntil([&] { return currentPage() == 1; })) << currentPage();
        QTest::keyClick(window, GetParam().rightToLeft ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_TRUE(spinUntil([&] { return currentPage() == 0; })) << currentPage();
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0)
                QMetaObject::invokeMethod(onboarding, "swipe", Q_ARG(int, 1));
            ASSERT_TRUE(spinUntil([&] { return currentPage() == page; })) << currentPage();
            expectEveryWordFits("onboarding page " + std::to_string(page + 1));
        }
    }
    EXPECT_EQ(checked[narrowWidth].size(), 4);
    EXPECT_EQ(checked[narrowWidth], checked[phoneWidth]);
}

// The pad's layout, in the dark palette: its two columns give the words as
// little room as the phone's one, down to the narrowest window that keeps it.
TEST_P(LanguagesTest, EveryWordFitsItsPlaceOnAPadInTheDark)
{
    app.reset();
    QGuiApplication::setPalette(darkPalette());
    LaunchOptions pad;
    pad.pad = true;
    app.emplace(pad, language());
    ASSERT_TRUE(app->start());
    window = app->quickWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(spinUntil([this] { return item("menuButton") != nullptr; }, launchTimeoutMs));
    expectEveryWordFits("the calculator");

    // The narrowest window that keeps the pad layout: the two columns, and
    // the menu in the pad's larger type on half of the window.
    ASSERT_NO_FATAL_FAILURE(resizeTo(700));
    expectEveryWordFits("the calculator at 700");
    app->shell().openSideMenu();
    ASSERT_TRUE(spinUntil([&] { return opened("leftPanel") && item("menuRow1-2") != nullptr; }));
    expectEveryWordFits("the menu at 700", [&] { return item("leftPanelContent"); });
}

// Digits typed from an Arabic keyboard count as the digits they are.
// The same app in the Arabic window alone.
class ArabicWindowTest : public LanguagesTest
{
};

TEST_P(ArabicWindowTest, ArabicIndicDigitsTypeTheSameBillAsAsciiOnes)
{
    QQuickItem *field = item("amountField");
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    typeText(window, QStringLiteral("42"));
    // 42 and 15 %: 48.30, in ar_EG's Arabic-Indic digits.
    ASSERT_TRUE(spinUntil([&] { return shown("total").contains(QString::fromUtf8("٤٨")); }))
        << shown("total").toStdString();
    const QString fromAscii = shown("total");

    QQuickItem *clear = item("clearButton");
    ASSERT_NE(clear, nullptr);
    QMetaObject::invokeMethod(clear, "clicked");
    ASSERT_TRUE(spinUntil([&] { return shown("total") != fromAscii; }));
    field->forceActiveFocus();
    typeText(window, QString::fromUtf8("٤٢"));
    EXPECT_TRUE(spinUntil([&] { return shown("total") == fromAscii; })) << shown("total").toStdString();
}

// The cases' names in the tests' names: .../German.
std::string caseName(const ::testing::TestParamInfo<LanguageCase> &row)
{
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagesTest, ::testing::ValuesIn(languageCases), caseName);
INSTANTIATE_TEST_SUITE_P(Arabic, ArabicWindowTest, ::testing::Values(arabic), caseName);

} // namespace
} // namespace corvella::testing
