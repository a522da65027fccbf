// White text on the themes' gradients must stay readable: every text of the
// calculator, the side menu and the theme screen's bar, drawn at full
// strength, has an edge contrast of at least 3:1 (the WCAG figure for large
// text and for the parts of controls), on a phone and on a pad, in all 23
// themes, in a language read from the left and in one read from the right
// (Arabic, whose layout turns round). The plain look is held to the same
// figure and must draw its texts without any aid.
//
// How a text is measured (tests/qml/TextContrast.h): the screen is rendered
// three times: with every text hidden, with the texts drawn bare (the aid
// hidden), and with the aid drawn but the glyphs themselves transparent.
// The pixels just outside each glyph's body are where the eye tells a
// stroke from its surroundings and where a text's outline lies; each
// compares the text's colour with the background there.
// The figure of a text is the 10th percentile over its edge pixels: nine in
// ten of them reach it, and a stray pixel where two glyphs nearly meet does
// not decide it. An outline that hugs the glyph counts as its background,
// as a halo does for WCAG; what a stroke's own anti-aliasing does is left
// out, as WCAG leaves it out of a bare text's figure too.
//
// Texts faded on purpose (the empty amount's "0.00", the strip's numbers
// away from the middle), drawn at less than four fifths of their strength
// all told (their own opacity times their parents'), are measured and listed
// but not held to the figure: their faintness says "hint" or "further away",
// as it does in the plain look. Any other text is held to it, measured at
// the strength it is drawn with. A text in view that cannot be told from
// what lies behind it at all fails, faint or not.
//
// The aid must stand where its text stands: every pixel it changes lies
// right around a glyph of the texts, in either reading direction.
//
// Each screen is measured once it stands still: no animation, transition or
// Behavior under way, no view moving, nothing loading or waiting for its
// layout (tests/common/SceneSettled.h).
//
// The figures of every text, bare and with the aid, go to
// contrast/<case>.tsv in the build tree, and a table of each case's lowest
// figures is printed after the run (run the program itself for the table of
// all of them). With CORVELLA_CONTRAST_SHOTS set to a folder, each screen is
// saved there in the three renders and as shown.
//
// The suite draws with the software scene graph, as the screenshots are.
// CORVELLA_CONTRAST_NATIVE=1 keeps the environment's platform and scene
// graph instead, e.g. under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb
//       CORVELLA_CONTRAST_NATIVE=1 build/dev/tests/qml/text_contrast_tests

#include "TextContrast.h"
#include "AppPages.h"
#include "OffscreenApp.h"
#include "app/App.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "common/RowName.h"
#include "common/SceneSettled.h"
#include "core/SettingsKeys.h"
#include "platform/qt/JsonSettingsBackend.h"
#include "screens/menu/SideMenu.h"
#include "themes/ThemeCatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corvella::testing {
namespace {

constexpr double minimumContrast = 3.0;
constexpr int themeCount = 23;
// Below four fifths of its strength a text is faded on purpose: the app's
// hints stand at about half, the strip's numbers fade from the middle's full
// strength to less than half toward either end.
constexpr double faintBelow = 0.8;
// A text drawn at less than this has faded out of sight on purpose.
constexpr double fadedOut = 0.02;
// How far from a glyph's ink its outline may reach: the copies stand a
// pixel away, their anti-aliasing one more, and the glyph's own faintest
// fringe, too pale to tell on a pale ground, one more again.
constexpr int aidReach = 3;

struct Case
{
    std::string name;
    bool pad = false;
    int theme = 0; // 0: the plain look
    bool rightToLeft = false;
};

void PrintTo(const Case &row, std::ostream *out)
{
    *out << row.name;
}

std::vector<Case> cases()
{
    const auto patterns = gradientPatterns();
    std::vector<Case> rows;
    for (const bool rightToLeft : { false, true })
        for (const bool pad : { false, true })
            for (int theme = 0; theme <= themeCount; ++theme) {
                std::string name
                    = theme == 0 ? std::string("Plain") : patterns.at(static_cast<std::size_t>(theme - 1)).name();
                std::erase(name, ' ');
                std::ostringstream row;
                row << (rightToLeft ? "ar_" : "") << (pad ? "pad_" : "phone_") << std::setw(2) << std::setfill('0')
                    << theme << '_' << name;
                rows.push_back({ row.str(), pad, theme, rightToLeft });
            }
    return rows;
}

// One text as measured.
struct TextFigure
{
    std::string screen;
    std::string text;
    double opacity = 1.0;
    EdgeContrast figures;

    [[nodiscard]] bool fullStrength() const { return opacity >= faintBelow; }
};

// Every case's figures, for the table printed once all have run.
std::map<std::string, std::vector<TextFigure>> &allFigures()
{
    static std::map<std::string, std::vector<TextFigure>> figures;
    return figures;
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput");
}

double sceneOpacity(const QQuickItem *item)
{
    double opacity = 1.0;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// The part of a text's box the window shows: inside the window and inside
// every clipping item above it (a scrolled list, the bar as it slides).
QRectF shownArea(const QQuickItem *text, const QQuickWindow *window)
{
    QRectF area = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    area &= QRectF(0, 0, window->width(), window->height());
    for (const QQuickItem *up = text->parentItem(); up; up = up->parentItem())
        if (up->clip())
            area &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    return area;
}

QObject *objectProperty(const QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

// Whether a page's look (its screen's) is the theme's or the plain one:
// a screen paints its surfaces a turn after it appears.
bool paintedAs(const QQuickItem *view, bool themed)
{
    const QObject *look = objectProperty(objectProperty(view, "screen"), "look");
    return look && look->property("themed").toBool() == themed;
}

void collectTexts(QQuickItem *item, std::vector<QQuickItem *> &texts)
{
    if (!item->isVisible())
        return;
    if (isText(item))
        texts.push_back(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectTexts(child, texts);
}

QQuickItem *findByType(QQuickItem *item, const char *typePrefix)
{
    if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(typePrefix)))
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findByType(child, typePrefix))
            return found;
    return nullptr;
}

std::string describe(const QQuickItem *text)
{
    QString shown = text->property("text").toString().simplified();
    if (shown.size() > 24)
        shown = shown.left(23) + QChar(0x2026);
    const QString name = text->objectName();
    return (name.isEmpty() ? QStringLiteral("\"%1\"").arg(shown) : QStringLiteral("%1 \"%2\"").arg(name, shown))
        .toStdString();
}

class TextContrastTest : public OffscreenApp, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        OffscreenApp::SetUp();
        JsonSettingsBackend(JsonSettingsBackend::defaultFilePath()).setValue(keys::isWelcom, true);
    }

    // CORVELLA_CONTRAST_NATIVE=1 keeps the environment's platform and scene
    // graph, to measure the outline a hardware scene graph draws (under
    // Xvfb: QT_QPA_PLATFORM=xcb, OpenGL).
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsSet("CORVELLA_CONTRAST_NATIVE"))
            ensureApplication<QGuiApplication>();
        else
            OffscreenApp::SetUpTestSuite();
    }

    static void TearDownTestSuite() { report(); }

    void start()
    {
        LaunchOptions options;
        options.pad = GetParam().pad;
        options.theme = GetParam().theme;
        app = std::make_unique<App>(
            options, GetParam().rightToLeft ? QLocale(QLocale::Arabic, QLocale::Egypt) : english());
        ASSERT_TRUE(app->start());
        ASSERT_EQ(QGuiApplication::layoutDirection() == Qt::RightToLeft, GetParam().rightToLeft);
        window = app->quickWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(spinUntil(
            [this] { return findItem(window->contentItem(), u"personCarousel") != nullptr; }, launchTimeoutMs));
        // The launch: the calculator alone in the stack, painted in its look.
        settle("the launch", [this] {
            return AppPages(*app).showing("calculatorPage") && AppPages(*app).depth() == 1
                && paintedAs(findByType(window->contentItem(), "CalculatorPage"), GetParam().theme != 0);
        });
    }

    // Turns the event loop until the screen stands still and `ready` holds.
    void settle(const std::string &what, const std::function<bool()> &ready)
    {
        QStringList moving;
        const bool still = spinUntil(
            [&] {
                moving = stillMoving(window);
                return moving.isEmpty() && ready();
            },
            launchTimeoutMs);
        ASSERT_TRUE(still) << what << ": " << (moving.isEmpty() ? "not there" : moving.join(u", ").toStdString());
    }

    // A bill typed, as a person would, then the keyboard taken off the field
    // so its blinking caret stays out of the renders.
    void typeBill(QQuickItem *home)
    {
        QQuickItem *field = findItem(home, u"amountField");
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        for (const char key : { '8', '6', '.', '5' })
            QTest::keyClick(window, key);
        QQuickItem *rest = findItem(home, u"keyboardRest");
        ASSERT_NE(rest, nullptr);
        rest->forceActiveFocus();
        QObject *calculator = objectProperty(home, "screen");
        ASSERT_NE(calculator, nullptr);
        QObject *amount = objectProperty(calculator, "amount");
        ASSERT_NE(amount, nullptr);
        settle("the bill typed",
            [field, amount] { return !field->hasActiveFocus() && !amount->property("empty").toBool(); });
    }

    // Renders the screen three times (TextRenders) and measures every text
    // found under `roots`.
    void measure(const std::string &screen, const std::vector<QQuickItem *> &roots)
    {
        std::vector<QQuickItem *> texts;
        for (QQuickItem *root : roots)
            collectTexts(root, texts);
        ASSERT_FALSE(texts.empty()) << screen;

        struct Saved
        {
            double opacity;
            QVariant color;
            QVariant style;
        };
        std::vector<Saved> saved;
        for (QQuickItem *text : texts)
            saved.push_back({ text->opacity(), text->property("color"), text->property("style") });
        auto restore = [&] {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                texts[i]->setOpacity(saved[i].opacity);
                texts[i]->setProperty("color", saved[i].color);
                if (saved[i].style.isValid())
                    texts[i]->setProperty("style", saved[i].style);
            }
        };
        // The software scene graph draws the grab there and then, with every
        // change made above.
        auto grab = [this] { return window->grabWindow().convertToFormat(QImage::Format_RGB32); };

        // The aid: the copies a ThemedText draws its halo with, or a text's
        // own outline style should a text use one.
        auto isAid = [](const QQuickItem *text) { return text->objectName() == QLatin1String("textHalo"); };
        TextRenders renders;
        for (QQuickItem *text : texts)
            text->setOpacity(0.0);
        renders.hidden = grab();
        restore();
        for (QQuickItem *text : texts) {
            if (isAid(text))
                text->setOpacity(0.0);
            else if (text->property("style").isValid())
                text->setProperty("style", 0); // Text.Normal
        }
        renders.bare = grab();
        restore();
        for (QQuickItem *text : texts)
            if (!isAid(text))
                text->setProperty("color", QColor(Qt::transparent));
        renders.haloOnly = grab();
        restore();
        const QImage shown = grab();
        saveShots(screen, renders, shown);
        if (GetParam().theme == 0) {
            EXPECT_TRUE(renders.haloOnly == renders.hidden) << screen << ": the plain look's texts have no halo";
        }

        auto &figures = allFigures()[GetParam().name];
        int held = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QQuickItem *text = texts[i];
            const QColor color = saved[i].color.value<QColor>();
            // A text drawn clear for its halo alone is another's aid (the
            // amount field's outline); any other text clear is invisible.
            if (isAid(text) || (color.alpha() == 0 && text->property("halo").value<QColor>().alpha() > 0))
                continue;
            const double opacity = sceneOpacity(text);
            if (opacity < fadedOut || text->property("text").toString().trimmed().isEmpty())
                continue; // nothing meant to be seen
            const QRectF inView = shownArea(text, window);
            if (inView.width() < 1 || inView.height() < 1)
                continue; // scrolled or clipped out of view
            const QRect area = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect();
            TextFigure figure { screen, describe(text), opacity, measureEdge(renders, area, color, opacity) };
            if (figure.figures.edgePixels == 0) {
                ADD_FAILURE() << screen << ": " << figure.text << " is in view at opacity " << opacity
                              << " but cannot be told from what lies behind it";
                continue;
            }
            if (figure.fullStrength()) {
                ++held;
                EXPECT_GE(figure.figures.aided, minimumContrast) << screen << ": " << figure.text << " at opacity "
                                                                 << opacity << " (bare " << figure.figures.bare << ")";
            }
            figures.push_back(std::move(figure));
        }
        EXPECT_GT(held, 0) << screen << ": no text held to the figure";

        const AidPlacement aid = placeAid(renders, aidReach);
        EXPECT_EQ(aid.strayPixels, 0) << screen << ": " << aid.strayPixels << " of the " << aid.aidPixels
                                      << " pixels of the texts' outline stand apart from any glyph, within ("
                                      << aid.strayBox.x() << ", " << aid.strayBox.y() << ") " << aid.strayBox.width()
                                      << " x " << aid.strayBox.height();
        expectCopiesLaidOutAsTheirTexts(screen, texts);
    }

    // Each copy of a text's outline laid out as the text itself: the same
    // box, the alignment the text really has, the same lines, eliding and
    // fitted size (its words as wide and as high).
    static void expectCopiesLaidOutAsTheirTexts(const std::string &screen, const std::vector<QQuickItem *> &texts)
    {
        std::set<std::string> differences;
        for (QQuickItem *copy : texts) {
            if (copy->objectName() != QLatin1String("textHalo"))
                continue;
            // The copy, its holder, the loader, the text.
            QQuickItem *loader = copy->parentItem() ? copy->parentItem()->parentItem() : nullptr;
            QQuickItem *text = loader ? loader->parentItem() : nullptr;
            ASSERT_TRUE(text && isText(text)) << screen << ": a copy of the outline away from its text";
            for (const char *property : { "width", "height", "contentWidth", "contentHeight", "lineCount", "truncated",
                     "effectiveHorizontalAlignment", "verticalAlignment" }) {
                const QString mine = copy->property(property).toString();
                const QString its = text->property(property).toString();
                if (mine != its)
                    differences.insert(describe(text) + ": " + property + " " + mine.toStdString() + " in the outline, "
                        + its.toStdString() + " in the text");
            }
        }
        for (const std::string &difference : differences)
            ADD_FAILURE() << screen << ": " << difference;
    }

    void saveShots(const std::string &screen, const TextRenders &renders, const QImage &shown) const
    {
        const QByteArray folder = qgetenv("CORVELLA_CONTRAST_SHOTS");
        if (folder.isEmpty())
            return;
        const QDir dir(QString::fromLocal8Bit(folder));
        dir.mkpath(QStringLiteral("."));
        const QString base = QString::fromStdString(GetParam().name + '-' + screen);
        renders.hidden.save(dir.filePath(base + QStringLiteral("-hidden.png")));
        renders.bare.save(dir.filePath(base + QStringLiteral("-bare.png")));
        renders.haloOnly.save(dir.filePath(base + QStringLiteral("-halo.png")));
        shown.save(dir.filePath(base + QStringLiteral("-shown.png")));
    }

    // Every text of the case, bare and with the aid, one line each.
    void writeFigures() const
    {
        const QString folder = QStringLiteral(CORVELLA_CONTRAST_DIR);
        QDir().mkpath(folder);
        QFile tsv(QStringLiteral("%1/%2.tsv").arg(folder, QString::fromStdString(GetParam().name)));
        if (!tsv.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return;
        QTextStream out(&tsv);
        out << "screen\ttext\topacity\tbare\twith aid\n";
        for (const TextFigure &f : allFigures()[GetParam().name])
            out << QString::fromStdString(f.screen) << '\t' << QString::fromStdString(f.text) << '\t'
                << QString::number(f.opacity, 'f', 2) << '\t' << QString::number(f.figures.bare, 'f', 2) << '\t'
                << QString::number(f.figures.aided, 'f', 2) << '\n';
    }

    // The lowest figures at full strength of every case run, bare and with
    // the aid, per screen.
    static void report()
    {
        if (allFigures().empty())
            return;
        const char *screens[] = { "calculator", "menu", "theme bar" };
        std::cout << "\nLowest edge contrast of a text at full strength, bare -> with the aid\n"
                  << std::left << std::setw(28) << "case";
        for (const char *screen : screens)
            std::cout << std::setw(20) << screen;
        std::cout << '\n';
        for (const auto &[name, figures] : allFigures()) {
            std::cout << std::setw(28) << name;
            for (const char *screen : screens) {
                std::optional<EdgeContrast> lowest;
                for (const TextFigure &f : figures)
                    if (f.screen == screen && f.fullStrength()) {
                        if (!lowest)
                            lowest = f.figures;
                        lowest->bare = std::min(lowest->bare, f.figures.bare);
                        lowest->aided = std::min(lowest->aided, f.figures.aided);
                    }
                std::ostringstream cell;
                if (lowest)
                    cell << std::fixed << std::setprecision(2) << lowest->bare << " -> " << lowest->aided;
                std::cout << std::setw(20) << (lowest ? cell.str() : std::string("-"));
            }
            std::cout << '\n';
        }
        std::cout << "(every text: " << CORVELLA_CONTRAST_DIR << "/<case>.tsv)\n";
    }

    void TearDown() override
    {
        writeFigures();
        app.reset();
    }

    std::unique_ptr<App> app;
    QQuickWindow *window = nullptr;
};

TEST_P(TextContrastTest, EveryTextReadsWhereverItSits)
{
    start();
    QQuickItem *home = findByType(window->contentItem(), "CalculatorPage");
    ASSERT_NE(home, nullptr);
    typeBill(home);
    measure("calculator", { home });

    app->shell().openSideMenu();
    QQuickItem *menu = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            return (menu = findByType(window->contentItem(), "SideMenuPage")) && findItem(menu, u"menuRow2-1", true);
        },
        launchTimeoutMs));
    QObject *panel = window->findChild<QObject *>(QStringLiteral("leftPanel"));
    ASSERT_NE(panel, nullptr);
    // The panel slid all the way in, painted in the look.
    settle("the menu", [&] {
        return panel->property("opened").toBool() && panel->property("position").toDouble() == 1.0
            && paintedAs(menu, GetParam().theme != 0);
    });
    measure("menu", { menu });

    SideMenu *sideMenu = app->shell().sideMenu();
    ASSERT_NE(sideMenu, nullptr);
    sideMenu->chooseRow(MenuRow::Theme); // Theme
    ASSERT_TRUE(spinUntil(
        [&] { return AppPages(*app).topName() == QStringLiteral("themePage") && AppPages(*app).menuClosed(); },
        launchTimeoutMs));
    // The theme screen pushed all the way in, its bar with it.
    QQuickItem *bar = nullptr;
    settle("the theme screen", [&] {
        bar = findItem(window->contentItem(), u"navigationBar", true);
        return bar && AppPages(*app).showing("themePage");
    });
    ASSERT_NE(bar, nullptr);
    measure("theme bar", { bar });
}

INSTANTIATE_TEST_SUITE_P(Themes, TextContrastTest, ::testing::ValuesIn(cases()), RowName {});

} // namespace
} // namespace corvella::testing
