/*
 * Loads the real onboarding QML page into an offscreen window and operates it with simulated
 * clicks, drags and keys. SetUp connects an Onboarding object to the view and waits until the
 * pager rests on the first page. After each input a test calls settled(), which drains the manual
 * queue while the scroll runs, and only then reads texts, pictures or the button. Screenshots are
 * saved along the way but not compared with anything.
 */
#include "screens/onboarding/Onboarding.h"

#include "common/QtTestSupport.h"
#include "core/MemorySettingsBackend.h"
#include "core/SettingsStore.h"
#include "fakes/ManualMainQueue.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

// These refer to the statically linked QML plugins by name, so that the linker keeps them and the
// imports can be resolved.
Q_IMPORT_QML_PLUGIN(Corvella_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)

namespace corvella::testing {
namespace {

// The real view in an offscreen window, driven by mouse and keys.
class OnboardingPage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Qt reads the platform when the application object is created, so this has to be set
        // before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, hence
        // the statics.
        static int argc = 1;
        static char name[] = "onboarding_view_tests";
        static char *argv[] = { name, nullptr };
        // A process can have only one application object.
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }

    void SetUp() override
    {
        onboarding
            = std::make_unique<Onboarding>(Onboarding::Services { queue, settings, [this] { ++reviewRequests; } });
        QObject::connect(onboarding.get(), &Onboarding::finished, onboarding.get(), [this] { ++finishes; });
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // Has to come before setSource(), which creates the root object with these properties.
        view->setInitialProperties({ { QStringLiteral("screen"), QVariant::fromValue(onboarding.get()) } });
        view->setSource(QUrl(QStringLiteral("qrc:/Corvella/Onboarding/OnboardingPage.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready) << qPrintable(view->errors().value(0).toString());
        view->resize(390, 844);
        view->show();
        onboarding->prepare();
        queue.drain();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        pager = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pager"));
        ASSERT_NE(pager, nullptr);
        // A fatal failure in SetUp skips the test body, so tests can rely on a pager at rest on
        // page 0.
        ASSERT_TRUE(settled(0));
    }

    // The pager rests on `page` and the texts and dots show it.
    bool settled(int page)
    {
        // The queue is drained on every check, because work posted during the scroll does not run
        // by itself.
        return spinUntil([&] {
            queue.drain();
            // qFuzzyCompare works relative to the size of its values and is no use against 0,
            // which is the offset of page 0. Adding 1 to both sides avoids that: page 0 compares 1
            // with 1, and page 2 at a width of 390 compares 781 with 781.
            return onboarding->currentPage() == page
                && qFuzzyCompare(pager->property("contentX").toDouble() + 1, page * pager->width() + 1)
                && !pager->property("moving").toBool();
        });
    }

    QString shownTitle() const
    {
        return view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pageTitle"))->property("text").toString();
    }

    QQuickItem *button() const { return view->rootObject()->findChild<QQuickItem *>(QStringLiteral("nextButton")); }

    void tapButton()
    {
        QQuickItem *target = button();
        // mouseClick wants window coordinates, so the button's centre is mapped to the scene
        // first.
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // The pictures the pager holds, by file name, with whether each loaded.
    std::map<std::string, bool> pictures() const
    {
        std::map<std::string, bool> loaded;
        // A std::function, because the lambda calls itself to walk down the tree of visual
        // children.
        std::function<void(const QQuickItem *)> visit = [&](const QQuickItem *item) {
            const QVariant source = item->property("source");
            const QVariant status = item->property("status");
            // Items count as pictures if they have both a source and a status property; others are
            // just walked through.
            if (source.isValid() && status.isValid()) {
                constexpr int ready = 1; // Image.Ready
                // Keyed by file name, so two items showing the same file share one entry.
                loaded[source.toUrl().fileName().toStdString()] = status.toInt() == ready;
            }
            const auto children = item->childItems();
            for (const QQuickItem *child : children)
                visit(child);
        };
        visit(pager);
        return loaded;
    }

    QImage screenshot(const QString &fileName)
    {
        // Let the dots finish their short transition so the picture shows the resting state.
        QTest::qWait(250);
        QImage image = view->grabWindow();
        QDir().mkpath(QStringLiteral(CORVELLA_SCREENSHOT_DIR));
        image.save(QStringLiteral(CORVELLA_SCREENSHOT_DIR "/") + fileName);
        return image;
    }

    // Members are destroyed in reverse order: the view goes before the onboarding object it shows,
    // and both go before the queue and settings.
    ManualMainQueue queue;
    SettingsStore settings { std::make_shared<MemorySettingsBackend>() };
    int reviewRequests = 0;
    int finishes = 0;
    std::unique_ptr<Onboarding> onboarding;
    std::unique_ptr<QQuickView> view;
    QQuickItem *pager = nullptr;
};

TEST_F(OnboardingPage, ButtonShowsEachPageWithItsPicture)
{
    for (int page = 0; page < 4; ++page) {
        // Page 0 is already showing, so three taps reach page 3. The tap after the loop is the
        // fourth, which finishes.
        if (page > 0)
            tapButton();
        ASSERT_TRUE(settled(page)) << "page " << page;
        EXPECT_EQ(shownTitle(), onboarding->pageTitle());
        screenshot(QStringLiteral("onboarding-%1.png").arg(page + 1));
    }
    const std::map<std::string, bool> expected { { "1.svg", true }, { "2.svg", true }, { "3.svg", true },
        { "4.svg", true } };
    EXPECT_EQ(pictures(), expected) << "every page shows its own picture, loaded";
    tapButton();
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(reviewRequests, 1);
    screenshot(QStringLiteral("onboarding-finishing.png"));
}

TEST_F(OnboardingPage, DraggingAndArrowKeysTurnThePages)
{
    const int y = static_cast<int>(pager->height() / 2);
    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(340, y));
    // Drags 300 pixels to the left in steps of 20, with a pause before each, so the pager sees a
    // movement and not a jump.
    for (int x = 320; x >= 40; x -= 20)
        QTest::mouseMove(view.get(), QPoint(x, y), 16);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(40, y), 16);
    ASSERT_TRUE(settled(1));
    EXPECT_EQ(onboarding->scrollIndex(), 1);
    EXPECT_EQ(shownTitle(), onboarding->pageTitle());

    QTest::keyClick(view.get(), Qt::Key_Right);
    ASSERT_TRUE(settled(2));
    QTest::keyClick(view.get(), Qt::Key_Left);
    // Sent without waiting for the first scroll to end. Both presses must count, from page 2 to 0.
    QTest::keyClick(view.get(), Qt::Key_Left);
    ASSERT_TRUE(settled(0)) << "a second key press during the scroll still lands on a page";
}

TEST_F(OnboardingPage, ResizingKeepsTheCurrentPage)
{
    tapButton();
    ASSERT_TRUE(settled(1));
    view->resize(700, 900);
    // settled() uses the pager's present width, so the offset that meant page 1 before the resize
    // no longer passes once that width has changed.
    ASSERT_TRUE(settled(1));
}

} // namespace
} // namespace corvella::testing
