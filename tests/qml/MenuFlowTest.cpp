#include "AppPages.h"
#include "OffscreenApp.h"
#include "app/App.h"
#include "common/AccessibleTree.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "core/SettingsKeys.h"
#include "fakes/FakeXdgMime.h"
#include "platform/qt/JsonSettingsBackend.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace corvella::testing {
namespace {

// Takes the mailto: addresses the app hands to the desktop.
class MailCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> mails;

public Q_SLOTS:
    void open(const QUrl &url) { mails.append(url); }
};

// The real app offscreen on a returning profile, used with the mouse and the
// keyboard as a person would: the menu button, the rows, the pickers.
class MenuFlowTest : public OffscreenApp
{
protected:
    void SetUp() override
    {
        OffscreenApp::SetUp();
        JsonSettingsBackend(JsonSettingsBackend::defaultFilePath()).setValue(keys::isWelcom, true);
    }

    void start(bool pad = false)
    {
        LaunchOptions options;
        options.pad = pad;
        app = std::make_unique<App>(options, english());
        ASSERT_TRUE(app->start());
        window = app->quickWindow();
        ASSERT_NE(window, nullptr);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([this] { return AppPages(*app).showing("calculatorPage"); }, launchTimeoutMs));
        ASSERT_TRUE(spinUntil([this] { return item("personCarousel") != nullptr; }, launchTimeoutMs));
        // As a person sees it: the calculator's first frame is drawn (the
        // menu's drawer is made after it).
        ASSERT_TRUE(spinUntil([this] { return AppPages(*app).drawer() != nullptr; }, launchTimeoutMs));
    }

    // Lets everything the main queue holds so far run: work queued later
    // (a focus decision, a repaint) has had its turn once the marker has.
    void runQueuedWork()
    {
        bool ran = false;
        app->services().mainQueue.async([&ran] { ran = true; });
        ASSERT_TRUE(spinUntil([&ran] { return ran; }));
    }

    // The visible item named `name` anywhere in the window, popups included.
    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return findItem(window->contentItem(), QString::fromLatin1(name), true);
    }

    [[nodiscard]] bool panelOpen() const { return AppPages(*app).menuOpened(); }
    [[nodiscard]] bool panelClosed() const { return AppPages(*app).menuClosed(); }

    void click(const char *name)
    {
        QQuickItem *target = item(name);
        ASSERT_NE(target, nullptr) << name;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    void openMenu()
    {
        click("menuButton");
        ASSERT_TRUE(spinUntil([this] { return panelOpen(); }));
    }

    // Opens a limit picker and waits until it has faded in and has the keyboard.
    void openPicker(const char *row)
    {
        click(row);
        ASSERT_TRUE(spinUntil([this] {
            auto *modal = window->findChild<QObject *>(QStringLiteral("modal"));
            auto *content = modal ? modal->property("contentItem").value<QQuickItem *>() : nullptr;
            QQuickItem *focused = window->activeFocusItem();
            return item("pickerView") && content && modal->property("opened").toBool() && focused
                && content->isAncestorOf(focused);
        }));
    }

    [[nodiscard]] int pickerRow() const { return item("pickerView")->property("currentIndex").toInt(); }

    // The row in the wheel's middle band, where the wheel shows the choice.
    [[nodiscard]] int centredRow() const
    {
        QQuickItem *wheel = item("pickerView");
        int row = -1;
        QMetaObject::invokeMethod(wheel, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, wheel->width() / 2),
            Q_ARG(qreal, wheel->property("contentY").toReal() + wheel->height() / 2));
        return row;
    }

    void key(Qt::Key k)
    {
        QTest::keyClick(window, k);
        QCoreApplication::processEvents();
    }

    [[nodiscard]] QString limitShown(const char *row) const
    {
        QQuickItem *cell = item(row);
        auto *label = cell ? cell->findChild<QQuickItem *>(QStringLiteral("rowLimit")) : nullptr;
        return label ? label->property("text").toString() : QString();
    }

    // An xdg-mime first on the PATH that names `handler` (none when empty)
    // for every scheme: the desktop has a mail program, or has none.
    void useXdgMime(const char *handler)
    {
        ASSERT_TRUE(writeFakeXdgMime(QDir(bin.path()), handler));
        savedPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ':' + *savedPath);
    }

    void TearDown() override
    {
        app.reset();
        if (savedPath)
            qputenv("PATH", *savedPath);
    }

    QTemporaryDir bin;
    std::optional<QByteArray> savedPath;
    std::unique_ptr<App> app;
    QQuickWindow *window = nullptr;
};

TEST_F(MenuFlowTest, NewLimitsChosenInTheMenuReachTheStripAndTheSlider)
{
    start();
    QQuickItem *field = item("amountField");
    ASSERT_TRUE(spinUntil([field] { return field->hasActiveFocus(); }));
    // The open menu has the keyboard: nothing typed reaches the amount.
    openMenu();
    EXPECT_FALSE(field->hasActiveFocus());
    key(Qt::Key_7);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("$"));
    // Closed again without using a row, the amount has the keyboard back.
    key(Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([this] { return panelClosed(); }));
    EXPECT_TRUE(spinUntil([field] { return field->hasActiveFocus(); }));
    openMenu();

    // Maximum split 10, typed on the keyboard. A screen reader meets the
    // picker as a dialog named by its title.
    const ScreenReaderOn screenReader;
    openPicker("menuRow0-2");
    EXPECT_EQ(
        dialogName(window->findChild<QObject *>(QStringLiteral("modal"))), QStringLiteral("Select Maximum Split"));
    key(Qt::Key_1);
    key(Qt::Key_0);
    EXPECT_TRUE(spinUntil([this] { return pickerRow() == 9; })) << pickerRow();
    key(Qt::Key_Return);
    ASSERT_TRUE(spinUntil([this] { return item("pickerView") == nullptr; }));
    EXPECT_EQ(limitShown("menuRow0-2"), QStringLiteral("10"));
    EXPECT_TRUE(panelOpen()) << "the menu stays open";

    click("menuCloseButton");
    ASSERT_TRUE(spinUntil([this] { return panelClosed(); }));
    EXPECT_EQ(item("personCarousel")->property("count").toInt(), 10);
    runQueuedWork();
    EXPECT_FALSE(field->hasActiveFocus()) << "a row was used: the keyboard stays down";

    // Maximum tip 50, moved to with the keys and chosen with the mouse.
    openMenu();
    openPicker("menuRow0-1");
    EXPECT_EQ(pickerRow(), 29);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_TRUE(spinUntil([this] { return pickerRow() == 49; })) << pickerRow();
    // Select once the wheel has come to rest on the row, as a person sees it.
    ASSERT_TRUE(spinUntil([this] { return centredRow() == 49; })) << centredRow();
    click("selectButton");
    ASSERT_TRUE(spinUntil([this] { return item("pickerView") == nullptr; }));
    EXPECT_EQ(limitShown("menuRow0-1"), QStringLiteral("50%"));

    key(Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([this] { return panelClosed(); }));
    EXPECT_EQ(item("tipSlider")->property("to").toDouble(), 0.5);

    // A picker left with Escape changes nothing.
    openMenu();
    openPicker("menuRow0-1");
    key(Qt::Key_Home);
    key(Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([this] { return item("pickerView") == nullptr; }));
    EXPECT_EQ(limitShown("menuRow0-1"), QStringLiteral("50%"));
    EXPECT_TRUE(panelOpen()) << "Escape closed the picker, not the menu";
}

// The picker leaves as it came, cross-dissolving: still drawn, fading, after
// Select, Cancel, Return or Escape, then gone.
TEST_F(MenuFlowTest, APickerFadesOutWhicheverWayItIsLeft)
{
    start();
    openMenu();
    const std::function<void()> leave[] = {
        [this] { click("selectButton"); },
        [this] { click("cancelButton"); },
        [this] { QTest::keyClick(window, Qt::Key_Return); },
        [this] { QTest::keyClick(window, Qt::Key_Escape); },
    };
    for (const auto &way : leave) {
        openPicker("menuRow0-1");
        auto *modal = window->findChild<QObject *>(QStringLiteral("modal"));
        ASSERT_NE(modal, nullptr);
        way();
        bool fading = false;
        ASSERT_TRUE(spinUntil([&] {
            const double opacity = modal->property("opacity").toDouble();
            fading = fading || (item("pickerView") != nullptr && opacity > 0.0 && opacity < 1.0);
            return item("pickerView") == nullptr;
        }));
        EXPECT_TRUE(fading) << "the picker vanished at once";
        EXPECT_TRUE(panelOpen());
    }
}

// The menu's drawer is made after the window's first frame; asked for before
// that, the menu still opens with its rows, and a row works.
TEST_F(MenuFlowTest, TheMenuOpensRightAtStart)
{
    app = std::make_unique<App>(LaunchOptions {}, english());
    ASSERT_TRUE(app->start());
    window = app->quickWindow();
    ASSERT_NE(app->shell().calculator(), nullptr);
    app->shell().calculator()->openMenu();
    ASSERT_TRUE(spinUntil([this] { return panelOpen(); }, launchTimeoutMs));
    ASSERT_NE(item("menuRow0-2"), nullptr);
    openPicker("menuRow0-2");
    key(Qt::Key_Escape);
    EXPECT_TRUE(spinUntil([this] { return item("pickerView") == nullptr; }));
    EXPECT_TRUE(panelOpen());
}

TEST_F(MenuFlowTest, OnAPadShareHangsItsPopoverFromTheMenusTopLeftCorner)
{
    start(true);
    openMenu();
    click("menuRow1-1");
    auto *sheet = window->findChild<QObject *>(QStringLiteral("shareSheet"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(spinUntil([sheet] { return sheet->property("opened").toBool(); }));
    EXPECT_EQ(sheet->property("width").toDouble(), 500);
    EXPECT_EQ(sheet->property("height").toDouble(), 600);
    // Below the point 100, 100 of the menu, pushed inside the window's margin.
    EXPECT_EQ(sheet->property("x").toDouble(), 8);
    EXPECT_EQ(sheet->property("y").toDouble(), 108);
    EXPECT_TRUE(panelOpen());
}

TEST_F(MenuFlowTest, TheBugsQuickActionSendsTheSameMailAsHelp)
{
    // The mailto: addresses come here instead of going to the mail program.
    useXdgMime("mail.desktop");
    MailCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");

    start();
    openMenu();
    click("menuRow1-2");
    ASSERT_EQ(catcher.mails.size(), 1);
    // The way a quick action from a later launch comes in: 0.3 s on, the calculator sends it.
    app->quickActionRouter().route(QStringLiteral("bugs"));
    const bool sent = spinUntil([&catcher] { return catcher.mails.size() == 2; });
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_TRUE(sent);

    EXPECT_EQ(catcher.mails[0], catcher.mails[1]);
    const QUrlQuery query(catcher.mails[0]);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
        QStringLiteral("Feedback for Corvella iOS"));
    EXPECT_TRUE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("\n\nApp name: Corvella\nApp version: ")));
}

TEST_F(MenuFlowTest, WithoutAMailProgramHelpSaysSoAboveTheMenu)
{
    useXdgMime("");
    start();
    openMenu();
    click("menuRow1-2");
    auto *alert = window->findChild<QObject *>(QStringLiteral("alert"));
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(spinUntil([alert] { return alert->property("opened").toBool(); }));
    EXPECT_EQ(alert->property("title").toString(), QStringLiteral("Alert"));
    EXPECT_EQ(alert->property("message").toString(), QStringLiteral("Mail not setup, please set and try again."));
    // A click on OK reaches it: the alert lies above the panel.
    click("alertButton0");
    ASSERT_TRUE(spinUntil([alert] { return !alert->property("visible").toBool(); }));
    EXPECT_TRUE(panelOpen()) << "OK only closes the alert";
}

} // namespace
} // namespace corvella::testing

#include "MenuFlowTest.moc"
