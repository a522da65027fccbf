#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "platform/NavigationController.h"
#include "platform/SideMenuContainer.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)

namespace corvella::testing {
namespace {

// The container's view offscreen around two empty screens, with a 300-point
// panel in a 400-point window.
class SideMenuViewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startOffscreenQuick(); }

    void SetUp() override
    {
        container = std::make_unique<SideMenuContainer>(
            new NavigationController(new ScreenController(QStringLiteral("centre"))),
            new ScreenController(QStringLiteral("menu")));
        container->setLeftViewWidth(300);
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setInitialProperties({ { QStringLiteral("screen"), QVariant::fromValue(container.get()) } });
        view->setSource(QUrl(QStringLiteral("qrc:/Corvella/Ui/SideMenuView.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready) << qPrintable(view->errors().value(0).toString());
        view->resize(400, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    void TearDown() override
    {
        view.reset();
        container.reset();
    }

    // The panel, once it has been built.
    [[nodiscard]] QObject *drawer() const
    {
        return view->rootObject()->findChild<QObject *>(QStringLiteral("leftPanel"));
    }
    [[nodiscard]] bool panelOpen() const { return drawer() && drawer()->property("opened").toBool(); }
    // The panel's screen view, once it has been built.
    [[nodiscard]] QObject *panelContent() const
    {
        return view->rootObject()->findChild<QObject *>(QStringLiteral("leftPanelContent"));
    }
    [[nodiscard]] bool panelGone() const
    {
        return !drawer() || (!drawer()->property("visible").toBool() && drawer()->property("position").toReal() == 0.0);
    }
    // Neither the slide in nor the slide out is under way.
    [[nodiscard]] bool panelAtRest() const
    {
        if (!drawer())
            return true;
        for (const char *transition : { "enter", "exit" }) {
            const auto *slide = drawer()->property(transition).value<QObject *>();
            if (slide && slide->property("running").toBool())
                return false;
        }
        return true;
    }
    // Lets the window draw a frame, so whatever the view would do on its own has had its turn.
    void drawAFrame()
    {
        QSignalSpy frames(view.get(), &QQuickWindow::frameSwapped);
        view->update();
        ASSERT_TRUE(spinUntil([&frames] { return frames.count() > 0; }));
    }

    void openPanel()
    {
        container->showLeftView(true);
        ASSERT_TRUE(spinUntil([this] { return panelOpen(); }));
        ASSERT_TRUE(container->isLeftPanelShown());
    }

    std::unique_ptr<SideMenuContainer> container;
    std::unique_ptr<QQuickView> view;
};

TEST_F(SideMenuViewTest, AHideRequestWhileThePanelSlidesOpenClosesIt)
{
    container->showLeftView(true);
    ASSERT_TRUE(spinUntil([this] { return drawer()->property("position").toReal() > 0.0; }));
    ASSERT_FALSE(panelOpen()) << "still sliding";

    container->hideLeftView(true);
    ASSERT_TRUE(spinUntil([this] { return panelGone(); }));
    // The slide in must not carry on and bring the panel back.
    ASSERT_TRUE(spinUntil([this] { return panelAtRest(); }));
    EXPECT_TRUE(panelGone());
    EXPECT_FALSE(container->isLeftPanelShown());
}

TEST_F(SideMenuViewTest, EscapeClosesThePanel)
{
    openPanel();
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_TRUE(spinUntil([this] { return panelGone(); }));
    EXPECT_FALSE(container->isLeftPanelShown());
}

// Rows must find the panel closing while it still slides out: the model
// hears of a close the user started as the slide begins.
TEST_F(SideMenuViewTest, TheModelHearsOfAClosingAsTheSlideOutBegins)
{
    openPanel();
    QTest::keyClick(view.get(), Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([this] { return !container->isLeftPanelShown(); }));
    EXPECT_GT(drawer()->property("position").toReal(), 0.0) << "the panel is still on its way out";
    EXPECT_TRUE(spinUntil([this] { return panelGone(); }));
}

TEST_F(SideMenuViewTest, AClickOnTheDimmedCentreClosesThePanel)
{
    openPanel();
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 350));
    drawAFrame();
    EXPECT_TRUE(panelOpen()) << "a click on the panel itself leaves it open";

    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(360, 350));
    EXPECT_TRUE(spinUntil([this] { return panelGone(); }));
    EXPECT_FALSE(container->isLeftPanelShown());
}

// The panel's view waits until the model wants it, and is built while the
// panel stays closed once it does.
TEST_F(SideMenuViewTest, ThePanelIsBuiltWhenPreparedWithoutOpening)
{
    drawAFrame();
    EXPECT_EQ(panelContent(), nullptr);
    container->prepareLeftView();
    ASSERT_TRUE(spinUntil([this] { return panelContent() != nullptr; }));
    EXPECT_TRUE(panelGone());
    EXPECT_EQ(panelContent()->property("screen").value<QObject *>(), container->leftController());
}

// Opened before anything prepared it (a click on the menu button right at
// start), the panel is built on the way and opens with its screen in it.
TEST_F(SideMenuViewTest, OpeningAPanelNotYetBuiltBuildsAndOpensIt)
{
    ASSERT_EQ(panelContent(), nullptr);
    openPanel();
    ASSERT_NE(panelContent(), nullptr);
    EXPECT_EQ(panelContent()->property("screen").value<QObject *>(), container->leftController());
    EXPECT_TRUE(container->isLeftViewWanted());
}

// A screen that slides away keeps its controller until its view is gone:
// the view reads it to the last frame of the slide (a view reading a released
// screen prints a TypeError, which fails the test).
TEST_F(SideMenuViewTest, APoppedScreenOutlivesTheViewThatSlidesItAway)
{
    QTemporaryDir folder;
    QFile source(folder.filePath(QStringLiteral("TitleView.qml")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("import QtQuick\n"
                 "Item {\n"
                 "    objectName: \"titleView\"\n"
                 "    required property QtObject controller\n"
                 "    property string shown: controller.title\n"
                 "}\n");
    source.close();
    NavigationController *navigation = container->centerController();
    QPointer<ScreenController> screen
        = new ScreenController(QStringLiteral("sliding"), QUrl::fromLocalFile(source.fileName()));
    navigation->pushViewController(screen, false);
    ASSERT_TRUE(spinUntil([this] { return findItem(view->contentItem(), u"titleView") != nullptr; }));

    ASSERT_TRUE(navigation->popViewController(true));
    const auto released = [&screen] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull();
    };
    EXPECT_TRUE(spinUntil(released)) << "the popped screen was never released";
    EXPECT_EQ(findItem(view->contentItem(), u"titleView"), nullptr);
}

} // namespace
} // namespace corvella::testing
