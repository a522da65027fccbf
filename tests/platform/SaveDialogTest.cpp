/*
 * Works the save dialog as a person would, with keys and clicks on a real QML window, then checks
 * the files written, the texts shown and where the keyboard is. Each test calls open(), which goes
 * from the presenter through the share sheet to the dialog with its name field focused. The
 * sheet's completion callback fills finished, which stays empty while the share is still going on.
 * Popups and focus change with a delay, so those states are awaited with spinUntil and not read at
 * once.
 */
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "common/ReadOnlyFolder.h"
#include "common/RowName.h"
#include "common/ScopedEnv.h"
#include "fakes/FakeMailComposer.h"
#include "platform/Presenter.h"
#include "platform/Window.h"
#include "platform/qt/QmlPresenter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)

namespace corvella::testing {
namespace {

// The euro sign takes three bytes in UTF-8, so comparing a saved file with this text checks its
// encoding too.
const QString receipt = QStringLiteral("Receipt | Dec 16, 2026\n\nSubtotal: €100\nTip - 15%: 15.0\nTotal: €115.00\n"
                                       "People: 3.0\nYou Pay: €38.33\n\nCalculated using Corvella on the App Store:\n"
                                       "https://store.example.com/corvella");

// A missing file and an empty one both give an empty array; neither can pass for the receipt.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The share sheet's real view with the presenter behind it in an offscreen
// window, on a home folder of its own: the sheet shows a receipt and its
// "Save as text file…" opens the save dialog, used with keys and the mouse.
class SaveDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startOffscreenQuick(); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its home folder.
        ASSERT_TRUE(home.isValid());
        documents = home.filePath(QStringLiteral("Documents"));
        ASSERT_TRUE(QDir().mkpath(documents));
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".config"))));
    }

    void TearDown() override
    {
        // The window goes first because its QML still refers to the presenter.
        window.reset();
        presenter.reset();
        // The palette belongs to the application and outlives the fixture, so a dark one would
        // carry over into the next test.
        QGuiApplication::setPalette(QPalette());
    }

    // The window model reports `size` as the app's window does: a pad's
    // width gives the pad's sheets.
    void open(QSize size = { 390, 844 })
    {
        // The same size goes to two windows: this model, which the presenter asks about the
        // layout, and the QML window further down.
        layout.resize(size.width(), size.height());
        presenter = std::make_unique<QmlPresenter>(mail);
        presenter->setLayoutWindow(&layout);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The sheet's visibility is bound to shareShown, so presenting or finishing a share opens
        // or closes it without the test touching it. The presenter is a required property and
        // therefore has to be passed at creation.
        component.setData(R"(import QtQuick
import QtQuick.Controls
import Corvella.Ui
Window {
    id: window
    required property QtObject presenter
    visible: true
    color: Theme.groupedBackground
    ShareSheet {
        objectName: "shareSheet"
        parent: window.Overlay.overlay
        presenter: window.presenter
        visible: window.presenter.shareShown
    }
})",
            QUrl(QStringLiteral("file:///share-window.qml")));
        // A component with errors yields null here, and the assertion below then prints them.
        window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
            { { QStringLiteral("presenter"), QVariant::fromValue(static_cast<QObject *>(presenter.get())) } })));
        ASSERT_NE(window, nullptr) << qPrintable(component.errorString());
        window->resize(size);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

        // The last text is the base of the proposed file name: "Receipt 2026-12-16" comes up in
        // the dialog as "Receipt 2026-12-16.txt".
        presenter->presentShareSheet(ShareContent { receipt, {}, {}, QStringLiteral("Receipt 2026-12-16") },
            [this](bool completed) { finished = completed; });
        ASSERT_TRUE(spinUntil([this] { return sheet() && sheet()->property("opened").toBool(); }));
        // A popup is not itself an item; what it shows hangs under its contentItem, so the search
        // starts there.
        QQuickItem *save = findItem(sheet()->property("contentItem").value<QQuickItem *>(), u"shareSave");
        ASSERT_NE(save, nullptr);
        QMetaObject::invokeMethod(save, "clicked");
        ASSERT_TRUE(spinUntil([this] { return dialog() && dialog()->property("opened").toBool(); }, 5000));
        // Keys sent before the name field has the focus would go elsewhere, so open() ends only
        // here.
        ASSERT_TRUE(spinUntil([this] { return focused() == "saveName"; }));
    }

    [[nodiscard]] QObject *sheet() const { return window->findChild<QObject *>(QStringLiteral("shareSheet")); }
    [[nodiscard]] QObject *dialog() const
    {
        return sheet() ? sheet()->property("saveDialog").value<QObject *>() : nullptr;
    }
    [[nodiscard]] QObject *question() const
    {
        return dialog() ? dialog()->findChild<QObject *>(QStringLiteral("saveReplaceQuestion")) : nullptr;
    }
    [[nodiscard]] bool asking() const { return question() && question()->property("opened").toBool(); }
    // An item of the save dialog (or of its replace question), by name.
    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        // The dialog is searched before the question. Both are used unchecked, so open() must have
        // succeeded first.
        for (QObject *popup : { dialog(), question() }) {
            if (QQuickItem *found
                = findItem(popup->property("contentItem").value<QQuickItem *>(), QString::fromLatin1(name)))
                return found;
        }
        return nullptr;
    }
    [[nodiscard]] std::string text(const char *name) const
    {
        return item(name)->property("text").toString().toStdString();
    }
    // The named control that has the keyboard, or holds what has it (the list's current row).
    [[nodiscard]] std::string focused() const
    {
        // Climbs from the focused item to the nearest parent with an objectName; if there is none
        // the result is empty and matches no expected name.
        QQuickItem *focus = window->activeFocusItem();
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentItem();
        return focus ? focus->objectName().toStdString() : std::string();
    }
    // Unlike asking(), this does not check for a missing dialog, so it may be called only after
    // open().
    [[nodiscard]] bool dialogOpen() const { return dialog()->property("opened").toBool(); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), k, modifiers);
        QCoreApplication::processEvents();
    }
    // Each character is sent as a Latin-1 key, so the text must stay within that set.
    void type(const QString &typed)
    {
        for (const QChar c : typed)
            QTest::keyClick(window.get(), c.toLatin1());
        QCoreApplication::processEvents();
    }
    // The centre is mapped to scene coordinates, which are the window's own. A null target fails
    // the test but returns only from this helper, so the caller carries on.
    void click(QQuickItem *target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCoreApplication::processEvents();
    }
    // The row of the folder list that shows `name`, once the list has read the folder.
    [[nodiscard]] QQuickItem *row(const QString &name) const
    {
        QQuickItem *list = item("saveFolderList");
        QQuickItem *found = nullptr;
        // Rows appear some time after the folder changes, so the children are searched again until
        // one matches or the wait runs out, which gives null. Only rows the list has created can
        // be found.
        spinUntil([&] {
            const auto rows = list->property("contentItem").value<QQuickItem *>()->childItems();
            for (QQuickItem *candidate : rows)
                if (candidate->property("fileName").toString() == name)
                    found = candidate;
            return found != nullptr;
        });
        return found;
    }

    // The picture is not compared with anything; the test fails only if it cannot be taken or
    // saved.
    void screenshot(const QString &name)
    {
        QTest::qWait(350); // the popups' transitions
        QDir().mkpath(QStringLiteral(CORVELLA_SCREENSHOT_DIR));
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QStringLiteral(CORVELLA_SCREENSHOT_DIR "/%1.png").arg(name)));
    }

    // Must stay above the two environment members, whose values are worked out from its path.
    QTemporaryDir home;
    QString documents;
    ScopedEnv homeEnv { "HOME", home.path().toUtf8() };
    ScopedEnv configEnv { "XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8() };
    FakeMailComposer mail;
    Window layout;
    std::unique_ptr<QmlPresenter> presenter;
    // Declared before window, so the engine outlives the window it created.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    // True after a save, false when the sheet was closed without one, empty while there is no
    // answer yet.
    std::optional<bool> finished;
};

TEST_F(SaveDialogTest, ReturnSavesTheProposedNameInTheDocumentsFolder)
{
    open();
    EXPECT_EQ(text("saveName"), "Receipt 2026-12-16.txt");
    // The suffix is outside the selection, so typing at once keeps it.
    EXPECT_EQ(item("saveName")->property("selectedText").toString(), QStringLiteral("Receipt 2026-12-16"));
    EXPECT_EQ(text("saveFolderPath"), "~/Documents");
    EXPECT_EQ(text("saveConfirm"), "Save");

    key(Qt::Key_Return);

    // Read without waiting: the file has to be complete by the time key() returns. Only the
    // closing below is awaited.
    EXPECT_EQ(contentOf(QDir(documents).filePath(QStringLiteral("Receipt 2026-12-16.txt"))), receipt.toUtf8());
    EXPECT_EQ(finished, std::optional<bool>(true));
    EXPECT_TRUE(spinUntil([this] { return !dialogOpen() && !sheet()->property("visible").toBool(); }));
}

// Typing replaces the selected base name; Tab walks every control of the
// dialog in reading order and comes back to the name.
TEST_F(SaveDialogTest, TypedNamesGetTheirSuffixAndTabReachesEveryControl)
{
    open();
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_Tab);
        order.push_back(focused());
    }
    EXPECT_EQ(order,
        std::vector<std::string>({ "saveParentFolder", "saveFolderList", "saveCancel", "saveConfirm", "saveName" }));

    // This selects the suffix too, so the typed name has none and the dialog must add .txt itself.
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Dinner with Ana"));
    key(Qt::Key_Enter);
    EXPECT_EQ(contentOf(QDir(documents).filePath(QStringLiteral("Dinner with Ana.txt"))), receipt.toUtf8());
}

TEST_F(SaveDialogTest, AnExistingFileIsReplacedOnlyWhenThePersonSaysSo)
{
    const QString lunch = QDir(documents).filePath(QStringLiteral("Lunch.txt"));
    {
        // The block closes both files, so their content is on disk before the dialog reads the
        // folder.
        QFile file(lunch);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an earlier receipt");
        // An empty file is enough to take the proposed name and push the proposal on to "(2)".
        QFile taken(QDir(documents).filePath(QStringLiteral("Receipt 2026-12-16.txt")));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    open();
    // The proposal is free, so Return alone never asks.
    EXPECT_EQ(text("saveName"), "Receipt 2026-12-16 (2).txt");

    // Choosing the file in the list takes its name; Save asks first, with the keyboard on Cancel.
    click(row(QStringLiteral("Lunch.txt")));
    EXPECT_EQ(text("saveName"), "Lunch.txt");
    key(Qt::Key_Return);
    ASSERT_TRUE(spinUntil([this] { return asking(); }));
    EXPECT_EQ(question()->property("title").toString().toStdString(), "Replace “Lunch.txt”?");
    // The focus may arrive after the question opens, and a Return sent too early would not reach
    // Cancel.
    EXPECT_TRUE(spinUntil([this] { return focused() == "alertButton0"; }));
    screenshot(QStringLiteral("save_dialog_replace_phone_light"));
    key(Qt::Key_Return);
    EXPECT_TRUE(spinUntil([this] { return !asking(); }));
    EXPECT_EQ(contentOf(lunch), QByteArray("an earlier receipt"));
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(spinUntil([this] { return focused() == "saveName"; }));
    // Cancelling the question does not end the share, so the callback must not have run.
    EXPECT_EQ(finished, std::nullopt);

    // Escape on the question is Cancel too, and leaves the dialog open.
    key(Qt::Key_Return);
    ASSERT_TRUE(spinUntil([this] { return asking(); }));
    key(Qt::Key_Escape);
    EXPECT_TRUE(spinUntil([this] { return !asking(); }));
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(contentOf(lunch), QByteArray("an earlier receipt"));

    key(Qt::Key_Return);
    ASSERT_TRUE(spinUntil([this] { return asking(); }));
    // The second button is the one that replaces the file; the keyboard rests on the first, so
    // this one is clicked.
    click(item("alertButton1"));
    EXPECT_EQ(contentOf(lunch), receipt.toUtf8());
    EXPECT_EQ(finished, std::optional<bool>(true));
    EXPECT_TRUE(spinUntil([this] { return !asking() && !dialogOpen(); }));
}

// A read-only folder: the dialog says so, stays open with the name, and the
// receipt is still there to save somewhere else.
TEST_F(SaveDialogTest, AFailedWriteSaysWhyAndLosesNothing)
{
    const QString papers = QDir(documents).filePath(QStringLiteral("Papers"));
    ASSERT_TRUE(QDir().mkpath(papers));
    open();
    // Waits until the list has read the folder, since the keys below act on its rows.
    ASSERT_NE(row(QStringLiteral("Papers")), nullptr);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "saveFolderList");
    key(Qt::Key_Return); // the first row
    EXPECT_EQ(text("saveFolderPath"), "~/Documents/Papers");
    {
        // Locked only after the dialog has entered the folder, so it is the write that fails and
        // not the change of folder.
        const ReadOnlyFolder locked(papers);
        click(item("saveConfirm"));
        EXPECT_TRUE(item("saveProblem")->isVisible());
        EXPECT_EQ(text("saveProblem"), "This folder is read-only. Choose another one.");
        screenshot(QStringLiteral("save_dialog_problem_phone_light"));
    }
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(text("saveName"), "Receipt 2026-12-16.txt");
    EXPECT_EQ(presenter->shareText(), receipt);
    EXPECT_EQ(finished, std::nullopt);
    // Hidden entries count as well, so a temporary file left behind by the failed save would be
    // noticed.
    EXPECT_TRUE(QDir(papers).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // Back up a folder (Backspace in the list) and Save: the same text, whole.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    // The click left the focus on saveConfirm; two steps back pass saveCancel and reach the list.
    ASSERT_EQ(focused(), "saveFolderList");
    key(Qt::Key_Backspace);
    EXPECT_EQ(text("saveFolderPath"), "~/Documents");
    // The message spoke of the folder just left, so moving to another one has to clear it.
    EXPECT_FALSE(item("saveProblem")->isVisible());
    click(item("saveConfirm"));
    EXPECT_EQ(contentOf(QDir(documents).filePath(QStringLiteral("Receipt 2026-12-16.txt"))), receipt.toUtf8());
}

// Escape leaves the dialog for the sheet, with the keyboard on the button
// that opened it (not on the calculator under the sheet); a second Escape
// closes the sheet.
TEST_F(SaveDialogTest, EscapeGoesBackToTheShareSheet)
{
    open();
    key(Qt::Key_Escape);
    EXPECT_TRUE(spinUntil([this] { return !dialogOpen(); }));
    EXPECT_TRUE(sheet()->property("opened").toBool());
    // Leaving the dialog is no answer yet; the callback reports false only when the sheet closes
    // too.
    EXPECT_EQ(finished, std::nullopt);
    EXPECT_TRUE(QDir(documents).isEmpty());
    EXPECT_TRUE(spinUntil([this] { return focused() == "shareSave"; })) << focused();

    key(Qt::Key_Escape);
    EXPECT_TRUE(spinUntil([this] { return !sheet()->property("visible").toBool(); }));
    EXPECT_EQ(finished, std::optional<bool>(false));
}

// One picture to take: its file name, the palette and the window size, where 390 wide is a phone
// and 1024 a pad.
struct Look
{
    const char *name;
    bool dark;
    QSize size;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside the fixture's.
class SaveDialogLook : public SaveDialogTest, public ::testing::WithParamInterface<Look>
{
};

// Pictures to look at: the plain look's light and dark palette, phone and pad.
TEST_P(SaveDialogLook, Screenshot)
{
    const Look &look = GetParam();
    // Set before open(), so the window is built with the palette it is pictured in.
    QGuiApplication::setPalette(look.dark ? darkPalette() : QPalette());
    ASSERT_TRUE(QDir().mkpath(QDir(documents).filePath(QStringLiteral("Trips"))));
    ASSERT_TRUE(QDir().mkpath(QDir(documents).filePath(QStringLiteral("Work"))));
    for (const char *name : { "Receipt 2026-12-15.txt", "Lunch with the team.txt", "photo.png" }) {
        QFile file(QDir(documents).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    open(look.size);
    ASSERT_NE(row(QStringLiteral("Lunch with the team.txt")), nullptr);
    // The wait runs its full time here, as an unlisted file looks like one not loaded yet; the row
    // found above shows that the list has been filled.
    EXPECT_EQ(row(QStringLiteral("photo.png")), nullptr) << "only folders and text files are listed";
    screenshot(QString::fromLatin1(look.name));
}

// Each name is also the picture's file name, so two equal names would overwrite each other.
INSTANTIATE_TEST_SUITE_P(Looks, SaveDialogLook,
    ::testing::Values(Look { "save_dialog_phone_light", false, { 390, 844 } },
        Look { "save_dialog_phone_dark", true, { 390, 844 } }, Look { "save_dialog_pad_light", false, { 1024, 768 } },
        Look { "save_dialog_pad_dark", true, { 1024, 768 } }),
    RowName {});

} // namespace
} // namespace corvella::testing
