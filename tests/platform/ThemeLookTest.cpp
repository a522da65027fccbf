/*
 * Follows a theme from its stored index to the pixels on screen. Some tests turn a stored pattern
 * into a gradient, paint it straight into an image and sample the corners; others load small QML
 * documents and check a grabbed frame or the resolved colours. ThemeLook is driven through
 * applyControls() and apply(), with signal spies counting what each call announces. The fixture
 * creates the one application object before the first test, because windows and QML engines depend
 * on it.
 */
#include "platform/ThemeLook.h"
#include "common/QtTestSupport.h"
#include "platform/qml/GradientFill.h"
#include "platform/qml/TintedIcon.h"
#include "themes/ThemeAppearance.h"
#include "themes/ThemeCatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <tuple>
#include <utility>

// Refers to the statically linked QML module so that the linker keeps it; `import Corvella.Ui` in
// the documents below relies on it. The macro has to stand outside any namespace.
Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)

namespace corvella::testing {
namespace {

class ThemeLookTest : public ::testing::Test
{
protected:
    // Runs once for the suite. The application object is not deleted, so it serves all the tests,
    // and one that already exists is reused because Qt allows a single instance.
    static void SetUpTestSuite()
    {
        // Both variables must be set before the application is built: the platform plugin is
        // chosen in its constructor.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        // Static because Qt keeps references to argc and argv for as long as the application
        // lives, well past the end of this function.
        static int argc = 1;
        static char name[] = "theme_look_tests";
        static char *argv[] = { name, nullptr };
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

// Within two steps of eight bits per channel: the painter's rounding.
::testing::AssertionResult near(QColor actual, QColor expected)
{
    // An expected 0x03 accepts 0x01 to 0x05. Alpha is not compared, so tests about unpainted areas
    // check it themselves.
    const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (close(actual.red(), expected.red()) && close(actual.green(), expected.green())
        && close(actual.blue(), expected.blue()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not " << expected.name().toStdString();
}

// The pattern is dereferenced without a check, so pass only an index that has one.
ThemeGradient gradientOf(std::int64_t storedIndex)
{
    return ThemeGradient::from(patternForStoredIndex(storedIndex)->gradient());
}

// Calls paint() directly, with no window or scene graph. The image starts transparent, so alpha 0
// afterwards means that nothing was painted there.
QImage painted(const ThemeGradient &gradient, QSize size)
{
    GradientFill fill;
    fill.setSize(size);
    fill.setGradient(gradient);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    fill.paint(&painter);
    return image;
}

TEST_F(ThemeLookTest, ArgonRunsItsFourStopsFromTheLowerLeftCornerToTheUpperRight)
{
    const ThemeGradient argon = gradientOf(23);
    EXPECT_EQ(argon.stops, (QList<qreal> { 0.0, 0.33, 0.66, 1.0 }));
    EXPECT_EQ(argon.angle, 77.0);

    const QImage image = painted(argon, { 390, 844 });
    // y grows downwards, so (0, 843) is the lower left corner of an image 844 high, where the
    // first stop belongs; the last stop is at the upper right.
    EXPECT_TRUE(near(image.pixelColor(0, 843), QColor(0x03, 0x00, 0x1E)));
    EXPECT_TRUE(near(image.pixelColor(389, 0), QColor(0xFD, 0xEF, 0xF9)));
}

TEST_F(ThemeLookTest, PresetsRunFromTheAccentInTheUpperLeftToTheirSecondColour)
{
    // A tall, a wide and a flat shape: the end colours must land in the corners whatever the
    // proportions.
    for (const QSize size : { QSize(390, 844), QSize(1024, 768), QSize(300, 120) }) {
        const QImage image = painted(gradientOf(1), size);
        EXPECT_TRUE(near(image.pixelColor(0, 0), QColor(0x2E, 0x31, 0x92))) << size.width();
        EXPECT_TRUE(near(image.pixelColor(size.width() - 1, size.height() - 1), QColor(0x1B, 0xFF, 0xFF)))
            << size.width();
    }
}

// The swatches' rounded corners: the corner itself stays unpainted, the
// edges beside it are painted.
TEST_F(ThemeLookTest, ACornerRadiusLeavesTheCornersUnpainted)
{
    GradientFill fill;
    fill.setSize({ 115, 115 });
    fill.setGradient(gradientOf(19));
    fill.setCornerRadius(4);
    // An item that claims opaque painting promises to fill its whole area, which rounded corners
    // do not.
    EXPECT_FALSE(fill.opaquePainting()) << "the corners show what lies below";
    QImage image(115, 115, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    fill.paint(&painter);
    // Ends the drawing before the pixels are read.
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(114, 114).alpha(), 0);
    // 57 is the middle of 0 to 114, far from the 4-point corners, so the edge must be fully
    // covered there.
    EXPECT_EQ(image.pixelColor(57, 0).alpha(), 255);
    EXPECT_EQ(image.pixelColor(0, 57).alpha(), 255);
}

TEST_F(ThemeLookTest, PlainLookPaintsNoGradient)
{
    ThemeLook look;
    EXPECT_FALSE(look.isThemed());
    EXPECT_FALSE(look.gradient().isValid());
    // Painting with an invalid gradient has to be harmless and leave the image transparent.
    const QImage image = painted(look.gradient(), { 20, 20 });
    EXPECT_EQ(image.pixelColor(10, 10).alpha(), 0);
}

TEST_F(ThemeLookTest, EachPartAnnouncesOnlyARealChange)
{
    ThemeLook look;
    // The spies are connected before the first change, so their counts cover everything the look
    // announces.
    QSignalSpy surfaces(&look, &ThemeLook::surfacesChanged);
    QSignalSpy controls(&look, &ThemeLook::controlsChanged);
    QSignalSpy rows(&look, &ThemeLook::rowsChanged);

    const ThemeAppearance ocean = themeAppearance(1, std::string("2E3192"));
    look.applyControls(ocean);
    EXPECT_EQ(controls.count(), 1);
    EXPECT_EQ(surfaces.count(), 0) << "the surfaces wait for their own turn";
    // Being themed follows the surfaces, so it stays false while only the controls have changed.
    EXPECT_FALSE(look.isThemed());
    EXPECT_FALSE(look.label().semantic);
    EXPECT_EQ(look.label().color, QColor(Qt::white));

    look.apply(ocean);
    // The controls already match from applyControls(), so apply() announces just the surfaces and
    // the rows.
    EXPECT_EQ(controls.count(), 1);
    EXPECT_EQ(surfaces.count(), 1);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_TRUE(look.isThemed());
    // The accent at 0.3 opacity. It is built from floats because QColor compares finer steps than
    // eight bits, and 0.3 has no exact eight-bit value.
    EXPECT_EQ(look.cards().color, QColor::fromRgbF(0x2E / 255.0f, 0x31 / 255.0f, 0x92 / 255.0f, 0.3f));

    look.apply(ocean);
    // One announcement from each part so far; applying the same appearance again must add none.
    EXPECT_EQ(controls.count() + surfaces.count() + rows.count(), 3);
}

// The real item in a window: painted by the software scene graph, and
// painted again when the window changes size.
TEST_F(ThemeLookTest, RendersInAWindowAndRepaintsOnResize)
{
    // Declared before the engine and the window so that it is destroyed after them: the window's
    // bindings read it.
    ThemeLook look;
    look.apply(themeAppearance(23, std::string("03001e")));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Corvella.Ui\n"
                      "Window { width: 390; height: 844; visible: true; required property QtObject look\n"
                      "  GradientFill { anchors.fill: parent; gradient: look.gradient } }",
        QUrl(QStringLiteral("file:///gradient-window.qml")));
    // `look` is a required property, so it has to be supplied during creation; without it no
    // object is made.
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({ { QStringLiteral("look"), QVariant::fromValue(&look) } }));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_NE(window, nullptr) << qPrintable(component.errorString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // Grabs a new frame on each call and takes the corners from the frame's own size, so it works
    // before and after the resize.
    const auto corners = [window] {
        const QImage frame = window->grabWindow();
        return std::pair { frame.pixelColor(0, frame.height() - 1), frame.pixelColor(frame.width() - 1, 0) };
    };
    auto [lowerLeft, upperRight] = corners();
    EXPECT_TRUE(near(lowerLeft, QColor(0x03, 0x00, 0x1E)));
    EXPECT_TRUE(near(upperRight, QColor(0xFD, 0xEF, 0xF9)));

    window->resize(600, 300);
    // A resize may take effect later, so wait until the content has the new size; a grab made too
    // early could show the old layout.
    ASSERT_TRUE(spinUntil([window] {
        return window->contentItem()->width() == 600 && window->contentItem()->height() == 300;
    })) << "the window never took its new size";
    // The window went from 390 by 844 to 600 by 300, and the same end colours must now sit in its
    // new corners.
    std::tie(lowerLeft, upperRight) = corners();
    EXPECT_TRUE(near(lowerLeft, QColor(0x03, 0x00, 0x1E)));
    EXPECT_TRUE(near(upperRight, QColor(0xFD, 0xEF, 0xF9)));
}

// A one-colour drawing takes the colour asked for, and a relative source
// is read beside the QML file that names it, as an Image reads its own.
TEST_F(ThemeLookTest, ATintedIconReadsItsDrawingBesideItsFileInItsColour)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("icons")));
    QFile drawing(folder.filePath(QStringLiteral("icons/square.svg")));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    // `currentColor` is the part of the drawing that the icon's colour stands in for.
    drawing.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                  "<rect width=\"10\" height=\"10\" fill=\"currentColor\"/></svg>");
    drawing.close();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The URL names a file that is never written; it only gives the document a place. Relative to
    // it, icons/square.svg leads to the drawing in the temporary folder.
    component.setData("import QtQuick\nimport Corvella.Ui\n"
                      "Window { width: 40; height: 40; visible: true; color: \"white\"\n"
                      "  TintedIcon { objectName: \"icon\"; width: 40; height: 40;"
                      " source: \"icons/square.svg\"; color: \"#336699\" } }",
        QUrl::fromLocalFile(folder.filePath(QStringLiteral("icon-window.qml"))));
    std::unique_ptr<QObject> object(component.create());
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_NE(window, nullptr) << qPrintable(component.errorString());
    auto *icon = window->findChild<TintedIcon *>(QStringLiteral("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isValid()) << "the drawing beside the file was not read";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage frame = window->grabWindow();
    // The window is white and the drawing is 10 by 10, so the middle of the 40 by 40 icon has this
    // colour only if the drawing was both tinted and scaled up.
    EXPECT_TRUE(near(frame.pixelColor(20, 20), QColor(0x33, 0x66, 0x99)));
}

// The views resolve a look's roles through the theme singleton, in the
// palette of the moment, and take fixed colours as they are.
TEST_F(ThemeLookTest, ViewsResolveRolesInThePaletteAndFixedColoursAsTheyAre)
{
    ThemeLook look;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Corvella.Ui\n"
                      "QtObject { required property QtObject look\n"
                      "  property color card: Theme.resolve(look.cards)\n"
                      "  property color plainCard: Theme.tertiaryBackground\n"
                      "  property color stepper: Theme.resolve(look.stepperBackground) }",
        QUrl(QStringLiteral("file:///resolve.qml")));
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({ { QStringLiteral("look"), QVariant::fromValue(&look) } }));
    ASSERT_NE(object, nullptr) << qPrintable(component.errorString());
    // A plain look's cards hold a role, which must resolve to the same colour as the theme's own
    // property.
    EXPECT_EQ(object->property("card").value<QColor>(), object->property("plainCard").value<QColor>());
    EXPECT_EQ(object->property("stepper").value<QColor>().alpha(), 0) << "the plain steppers sit on nothing";

    // The object is not created again: its bindings must follow the look's change signals by
    // themselves. The card now has a fixed colour, which passes through resolve() unchanged,
    // opacity included.
    look.apply(themeAppearance(16, std::string("F24645")));
    EXPECT_EQ(
        object->property("card").value<QColor>(), QColor::fromRgbF(0xF2 / 255.0f, 0x46 / 255.0f, 0x45 / 255.0f, 0.3f));
}

} // namespace
} // namespace corvella::testing
