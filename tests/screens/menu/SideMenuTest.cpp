/*
 * Drives the side menu through a shared fixture and compares its table, row actions, store-page
 * opening and theme look with expected values. Parameter tables hold one case per row or address;
 * each test builds the menu with show(), acts on it, then reads what the recorders in `p` and the
 * fixture's counters collected. Deferred work sits in a hand-driven main queue, so a test has to
 * drain it before it can see a themed look. Results are compared as whole lists or totals where
 * possible, so an extra action fails a test just as a missing one does.
 */
#include "common/RowName.h"
#include "core/SettingsKeys.h"
#include "corvella/BuildConfig.h"
#include "platform/CurrentTheme.h"
#include "screens/menu/BuildText.h"
#include "screens/menu/MenuActions.h"
#include "screens/menu/MenuFixture.h"
#include "themes/ThemeAppearance.h"
#include "themes/ThemeCatalogue.h"

#include <QSignalSpy>

#include <optional>

namespace corvella::testing {
namespace {

using Corners = sidecell::Corners;

// One row's place and the cell expected there. In the table below, the last row of each group has
// Corners::Bottom and a hidden separator, and the two Maximum rows are the ones that show a limit.
struct RowCase
{
    const char *name;
    MenuRow menuRow;
    int section;
    int row;
    const char *title;
    Corners corners;
    bool separatorHidden;
    bool limitShown;
};

class MenuRows : public MenuFixture, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(MenuRows, HaveTheirTitleIconAndPlaceInTheGroup)
{
    show();
    const RowCase &c = GetParam();
    const SideCell cell = menu->cellForRow(c.section, c.row);
    EXPECT_EQ(cell.menuRow, c.menuRow);
    EXPECT_EQ(cell.title, QString::fromLatin1(c.title));
    // The icon name is built from the row's place, so section 1, row 3 must give "1-3". Moving a
    // row in the menu therefore changes the icon name expected here.
    EXPECT_EQ(cell.icon, QStringLiteral("%1-%2").arg(c.section).arg(c.row));
    EXPECT_EQ(cell.corners, c.corners);
    EXPECT_EQ(cell.separatorHidden, c.separatorHidden);
    // The cell stores the opposite of the table's flag: limitShown true means limitHidden must be
    // false.
    EXPECT_EQ(cell.limitHidden, !c.limitShown);
}

// Adding, removing or moving a menu row means changing this table, the row counts in the next test
// and the tap table further down. GoogleTest needs the names made by RowName to be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(EveryRow, MenuRows,
    ::testing::Values(RowCase { "Theme", MenuRow::Theme, 0, 0, "Theme", Corners::Top, false, false },
        RowCase { "MaximumTip", MenuRow::MaximumTip, 0, 1, "Maximum Tip", Corners::None, false, true },
        RowCase { "MaximumSplit", MenuRow::MaximumSplit, 0, 2, "Maximum Split", Corners::Bottom, true, true },
        RowCase { "RateUs", MenuRow::RateUs, 1, 0, "Rate Us", Corners::Top, false, false },
        RowCase { "Share", MenuRow::Share, 1, 1, "Share", Corners::None, false, false },
        RowCase { "Help", MenuRow::Help, 1, 2, "Help", Corners::None, false, false },
        RowCase { "MoreApps", MenuRow::MoreApps, 1, 3, "More Apps", Corners::Bottom, true, false },
        RowCase { "PrivacyPolicy", MenuRow::PrivacyPolicy, 2, 0, "Privacy Policy", Corners::Top, false, false },
        RowCase { "TermsOfUse", MenuRow::TermsOfUse, 2, 1, "Terms Of Use", Corners::Bottom, true, false }),
    RowName {});

TEST_F(MenuFixture, ThreeGroupsWithGapsBetweenThemAndRowsSizedForTheDevice)
{
    // Runs for both device kinds, because only the row height may differ: 80 on a pad, 50
    // otherwise. The group sizes must stay 3, 4 and 2.
    for (const bool pad : { false, true }) {
        show(pad);
        EXPECT_EQ(menu->numberOfSections(), 3);
        EXPECT_EQ(menu->numberOfRows(0), 3);
        EXPECT_EQ(menu->numberOfRows(1), 4);
        EXPECT_EQ(menu->numberOfRows(2), 2);
        // Section 3 is one past the last group; asking for it must give no rows.
        EXPECT_EQ(menu->numberOfRows(3), 0);
        EXPECT_EQ(menu->rowHeight(), pad ? 80.0 : 50.0);
        // The flat cell list holds all groups together: 3 + 4 + 2 = 9.
        EXPECT_EQ(menu->tableModel().cells().size(), 9u);
    }
    EXPECT_EQ(SideMenu::sectionGap(), 10.0);
    EXPECT_EQ(SideMenu::contentInsetTop(), 20.0);
    EXPECT_EQ(SideMenu::cornerRadius(), 7.0);
}

TEST_F(MenuFixture, TheLimitRowsShowTheStoredValuesAndNameThemForScreenReaders)
{
    show();
    // The argument is the row within the first group. The tip limit is shown with a percent sign
    // and the split limit as a bare number.
    EXPECT_EQ(limitLabel(1), QStringLiteral("30%"));
    EXPECT_EQ(limitLabel(2), QStringLiteral("30"));
    // The spoken name joins title and limit with a comma. A row without a limit, such as Help, is
    // named by its title alone.
    EXPECT_EQ(menu->cellForRow(0, 1).accessibleName(), QStringLiteral("Maximum Tip, 30%"));
    EXPECT_EQ(menu->cellForRow(0, 2).accessibleName(), QStringLiteral("Maximum Split, 30"));
    EXPECT_EQ(menu->cellForRow(1, 2).accessibleName(), QStringLiteral("Help"));

    // The table shows what the store says at its last reload.
    p.settings.setInteger(100, keys::maxTip);
    // Index 1 in the flat list is section 0, row 1, the tip row. The store already holds 100 here,
    // but the cell keeps "30%" until reloadData() reads it again.
    EXPECT_EQ(menu->tableModel().cells()[1].limit, QStringLiteral("30%"));
    menu->reloadData();
    EXPECT_EQ(menu->tableModel().cells()[1].limit, QStringLiteral("100%"));
}

// ---- row taps --------------------------------------------------------------

enum class Outcome { ThemePushed, TipPicker, SplitPicker, Review, Share, Mail, Developer, Privacy, Terms };

// Pairs a row with the one effect that tapping it must have.
struct TapCase
{
    const char *name;
    MenuRow row;
    Outcome outcome;
};

class RowTaps : public MenuFixture, public ::testing::WithParamInterface<TapCase>
{
protected:
    // Pages opened, screens shown or pushed, sheets and mails.
    [[nodiscard]] int actionsStarted() const
    {
        // Adds up every kind of effect a tap can have, so a result of 1 shows both that something
        // happened and that nothing else did. A picker counts as one while it exists. The casts
        // bring the containers' signed and unsigned sizes to one signed type before adding.
        return static_cast<int>(p.urlOpener.opened.size() + (picker() ? 1 : 0)
                   + static_cast<qsizetype>(p.presenter.shares.size()) + static_cast<qsizetype>(p.mail.drafts.size()))
            + themePageRequests;
    }
};

TEST_P(RowTaps, PutTheKeyboardAwayThenStartTheRowsAction)
{
    const TapCase &c = GetParam();
    show();
    // Starts at -1 so that a signal that never comes can be told from one that comes in time. The
    // slot stores the number of actions begun so far: 0 means the keyboard went first, 1 would
    // mean the action did.
    int hideKeyboardBeforeAction = -1;
    const QMetaObject::Connection before = QObject::connect(
        menu, &SideMenu::keyboardDismissRequested, [&] { hideKeyboardBeforeAction = actionsStarted(); });

    menu->chooseRow(c.row, QPointF(0, 0));
    // The slot writes to a local variable by reference, so it is disconnected before that variable
    // goes out of scope.
    QObject::disconnect(before);

    EXPECT_EQ(hideKeyboardPosts, 1);
    EXPECT_EQ(hideKeyboardBeforeAction, 0) << "asked before the action starts";

    // Compares the whole list of opened addresses, so a second page opened by the same tap fails
    // too.
    const auto opened
        = [this](std::string_view address) { return p.urlOpener.opened == QList<QUrl> { QUrl(buildText(address)) }; };
    // Open is the usual outcome; the theme, privacy and terms cases below set this to false.
    bool panelStaysOpen = true;
    switch (c.outcome) {
    case Outcome::ThemePushed:
        EXPECT_EQ(themePageRequests, 1);
        panelStaysOpen = false;
        break;
    case Outcome::TipPicker:
    case Outcome::SplitPicker: {
        LimitPicker *shown = picker();
        // Fatal, because the lines below dereference the picker.
        ASSERT_NE(shown, nullptr);
        // As the menu is the picker's QObject parent, deleting the menu deletes the picker with
        // it.
        EXPECT_EQ(shown->parent(), menu) << "the menu holds its picker";
        EXPECT_EQ(shown->titleString(),
            c.outcome == Outcome::TipPicker ? QStringLiteral("Select Maximum Tip")
                                            : QStringLiteral("Select Maximum Split"));
        break;
    }
    case Outcome::Review:
        EXPECT_TRUE(opened(build::reviewPageURL()));
        break;
    case Outcome::Share:
        EXPECT_EQ(p.presenter.shares.size(), 1u);
        break;
    case Outcome::Mail:
        EXPECT_EQ(p.mail.drafts.size(), 1u);
        break;
    case Outcome::Developer:
        EXPECT_TRUE(opened(build::developerPageURL));
        break;
    case Outcome::Privacy:
        EXPECT_TRUE(opened(build::privacyPolicyURL));
        panelStaysOpen = false;
        break;
    case Outcome::Terms:
        EXPECT_TRUE(opened(build::termsOfUseURL));
        panelStaysOpen = false;
        break;
    }
    EXPECT_EQ(menu->isOpen(), panelStaysOpen);
    // The close request has to agree with isOpen(): one request when the panel closes, none when
    // it stays.
    EXPECT_EQ(closeRequests, panelStaysOpen ? 0 : 1);
    EXPECT_EQ(actionsStarted(), 1) << "exactly one thing happened";
}

INSTANTIATE_TEST_SUITE_P(EveryRow, RowTaps,
    ::testing::Values(TapCase { "Theme", MenuRow::Theme, Outcome::ThemePushed },
        TapCase { "MaximumTip", MenuRow::MaximumTip, Outcome::TipPicker },
        TapCase { "MaximumSplit", MenuRow::MaximumSplit, Outcome::SplitPicker },
        TapCase { "RateUs", MenuRow::RateUs, Outcome::Review }, TapCase { "Share", MenuRow::Share, Outcome::Share },
        TapCase { "Help", MenuRow::Help, Outcome::Mail }, TapCase { "MoreApps", MenuRow::MoreApps, Outcome::Developer },
        TapCase { "PrivacyPolicy", MenuRow::PrivacyPolicy, Outcome::Privacy },
        TapCase { "TermsOfUse", MenuRow::TermsOfUse, Outcome::Terms }),
    RowName {});

// The rows that close the panel: a quick double click lands its second click
// on a panel that is on its way out, and must not act twice.
class ClosingRowTaps : public RowTaps
{
};

// A suite of its own, so that this test runs for the three closing rows alone; the RowTaps test is
// not repeated for them.
TEST_P(ClosingRowTaps, ASecondTapWhileThePanelClosesDoesNothing)
{
    const TapCase &c = GetParam();
    show();
    menu->chooseRow(c.row);
    // Fatal, because the second tap proves nothing unless the first has already closed the panel.
    ASSERT_FALSE(menu->isOpen());
    menu->chooseRow(c.row);
    EXPECT_EQ(actionsStarted(), 1);
    // Still one: a tap on a closed panel is dropped before the keyboard request, not merely before
    // the action.
    EXPECT_EQ(hideKeyboardPosts, 1);
}

INSTANTIATE_TEST_SUITE_P(RowsThatClose, ClosingRowTaps,
    ::testing::Values(TapCase { "Theme", MenuRow::Theme, Outcome::ThemePushed },
        TapCase { "PrivacyPolicy", MenuRow::PrivacyPolicy, Outcome::Privacy },
        TapCase { "TermsOfUse", MenuRow::TermsOfUse, Outcome::Terms }),
    RowName {});

// What QML could hand over as a row: a number no row carries.
TEST_F(MenuFixture, AValueThatNamesNoRowStillPutsTheKeyboardAwayAndStartsNothing)
{
    show();
    menu->chooseRow(static_cast<MenuRow>(9));
    menu->chooseRow(static_cast<MenuRow>(-1));
    // One request for each of the two calls, so the keyboard request does not depend on the row
    // being known. This differs from a tap on a closed panel, which makes none.
    EXPECT_EQ(hideKeyboardPosts, 2);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_TRUE(p.urlOpener.opened.isEmpty());
    EXPECT_TRUE(menu->isOpen());
}

// The menu button and Escape both end here; the keys are the view's
// (MenuViewTest).
TEST_F(MenuFixture, ClosingTheMenuHidesThePanelAndLeavesTheKeyboardAlone)
{
    show();
    menu->closeMenu();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(closeRequests, 1);
    // chooseRow() asks for the keyboard to go away; closeMenu() must not.
    EXPECT_EQ(hideKeyboardPosts, 0);
}

TEST_F(MenuFixture, ShareSendsTheRecommendationAndTheStorePageAsAnAddress)
{
    for (const bool pad : { false, true }) {
        show(pad);
        // The recorder may still hold the share from the previous pass, and the size check below
        // expects exactly one.
        p.presenter.shares.clear();
        // The tap point ends up in the anchor: 12 + 100 = 112 across and 30 + 100 = 130 down, as a
        // rectangle without width or height. Both device kinds get the same anchor.
        menu->chooseRow(MenuRow::Share, QPointF(12, 30));
        ASSERT_EQ(p.presenter.shares.size(), 1u);
        const auto &[content, finished] = p.presenter.shares.front();
        EXPECT_EQ(content.text, QStringLiteral("Hey! I recommend you to download the best Corvella App."));
        EXPECT_EQ(content.url, QUrl(buildText(build::storePageURL)));
        // A point 100, 100 into the menu: where a pad's popover stands.
        EXPECT_EQ(content.anchor, QRectF(112, 130, 0, 0));
        EXPECT_EQ(content.fileName, QStringLiteral("Corvella recommendation"));
    }
}

// ---- store addresses ---------------------------------------------------------

struct StoreCase
{
    const char *name;
    QString address;
    // The first two flags set up the fake opener: `handles` is its answer on whether anything
    // takes the address, `opens` whether the opening then succeeds.
    bool handles;
    bool opens;
    // The last two flags are the expected results. An attempt can be made and fail, so `tried` may
    // be true while `logged` is false, as in OpeningFails.
    bool tried;
    bool logged;
};

class OpenStoreAddress : public MenuFixture, public ::testing::WithParamInterface<StoreCase>
{
protected:
    // Static because qInstallMessageHandler takes a plain function pointer, which cannot carry a
    // fixture object. For the same reason the log it writes to is static.
    static void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        s_log.append(QString::fromLatin1(context.category) + QLatin1Char(' ') + message);
    }
    static inline QStringList s_log;
};

TEST_P(OpenStoreAddress, OpensWhatTheSystemCanOpenAndSaysSoOnlyThen)
{
    const StoreCase &c = GetParam();
    p.urlOpener.handles = c.handles;
    p.urlOpener.canOpen = c.opens;
    // The log is shared by all cases of the suite, so each one starts by emptying it.
    s_log.clear();
    // The message handler is process-wide. It is swapped for this single call and put back before
    // the checks, so nothing else ends up in the log.
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    MenuActions(p.services).openStoreAddress(c.address);
    qInstallMessageHandler(previous);

    EXPECT_EQ(p.urlOpener.opened.size(), c.tried ? 1 : 0);
    // Category and message are joined by a space, and the whole list is compared: one success
    // line, or no message of any kind.
    EXPECT_EQ(s_log, c.logged ? QStringList { QStringLiteral("corvella.menu App Store Opened") } : QStringList {});
    EXPECT_TRUE(p.presenter.alerts.empty()) << "nothing is shown either way";
}

// The last four cases leave both opener answers at true, so only the address itself can be the
// reason for the refusal. In NothingTakesIt the opener says no and the opening must not even be
// tried.
INSTANTIATE_TEST_SUITE_P(Addresses, OpenStoreAddress,
    ::testing::Values(StoreCase { "Opens", QStringLiteral("https://apps.example.com/app/id1?mt=8&action=write-review"),
                          true, true, true, true },
        StoreCase { "NothingTakesIt", QStringLiteral("https://apps.example.com/app/id1"), false, true, false, false },
        StoreCase { "OpeningFails", QStringLiteral("https://apps.example.com/app/id1"), true, false, true, false },
        StoreCase { "NotAnAddress", QStringLiteral("https://exa mple.com/%zz"), true, true, false, false },
        StoreCase { "PlainHttpRefused", QStringLiteral("http://apps.example.com/app/id1"), true, true, false, false },
        StoreCase { "OtherSchemeRefused", QStringLiteral("file:///etc/passwd"), true, true, false, false },
        StoreCase { "Empty", QString(), true, true, false, false }),
    RowName {});

// The desktop may answer late whether it can open a store page; the page
// opens once it has said yes, even when the menu has gone meanwhile.
TEST_F(MenuFixture, AStorePageOpensWhenTheDesktopAnswersLate)
{
    show();
    // The opener now keeps its answer back until releaseAnswers(), which leaves room to remove the
    // menu in between.
    p.urlOpener.holdAnswers = true;
    menu->chooseRow(MenuRow::RateUs);
    EXPECT_TRUE(p.urlOpener.opened.isEmpty()) << "nothing before the answer";
    // From here on the test touches only the fake opener, no longer `menu`. The pending request
    // has to finish without the menu that started it.
    owner.reset();
    p.urlOpener.releaseAnswers();
    EXPECT_EQ(p.urlOpener.opened, QList<QUrl> { QUrl(buildText(build::reviewPageURL())) });
}

TEST_F(MenuFixture, ADocumentThatCannotOpenStillClosesThePanelQuietly)
{
    show();
    p.urlOpener.canOpen = false;
    menu->chooseRow(MenuRow::TermsOfUse);
    // `opened` records attempts, so it holds one entry although the opening failed.
    EXPECT_EQ(p.urlOpener.opened.size(), 1);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(p.presenter.alerts.empty());
}

// ---- theme -------------------------------------------------------------------

TEST_F(MenuFixture, ThePlainLookPaintsAtOnceAThemeATurnLaterAndRowsFollowTheAccentText)
{
    show();
    ThemeLook &look = *menu->look();
    EXPECT_FALSE(look.isThemed());
    EXPECT_EQ(look.background(), ThemePaint::from(Paint::semantic(SemanticColor::GroupedBackground)));
    EXPECT_EQ(look.rowCard(), ThemePaint::from(Paint::semantic(SemanticColor::TertiaryBackground)));

    // The theme screen chooses a theme.
    QSignalSpy rows(&look, &ThemeLook::rowsChanged);
    p.theme.choose(1);
    ASSERT_EQ(p.settings.stringForKey(keys::btnColor), std::optional<std::string>("2E3192"));
    EXPECT_FALSE(look.isThemed()) << "the gradient waits for the menu's final frame";
    // Rows are told to repaint when the theme is really painted, not when it is chosen.
    EXPECT_EQ(rows.count(), 0);
    // Runs the deferred painting; the checks before and after this line pin it to the queue turn.
    p.mainQueue.drain();
    EXPECT_TRUE(look.isThemed());
    EXPECT_EQ(look.rowTitle().color, QColor(Qt::white));
    // The card takes its colour from the stored hex text, "2E3192": 2E is 46, 31 is 49 and 92 is
    // 146, here with an opacity of 0.3.
    EXPECT_EQ(look.rowCard().color, QColor::fromRgbF(46 / 255.0f, 49 / 255.0f, 146 / 255.0f, 0.3f));
    EXPECT_EQ(rows.count(), 1);

    // Back to the plain look: at once.
    p.theme.choose(0);
    // No drain comes before this check, because going back to the plain look must not wait for the
    // queue.
    EXPECT_FALSE(look.isThemed());
    EXPECT_EQ(look.rowTitle(), ThemePaint::from(Paint::semantic(SemanticColor::Label)));
}

TEST_F(MenuFixture, TheMenuListensForThemeChangesOnceAndStopsWhenItGoes)
{
    // One painting waits for the next turn.
    show();
    // Clears whatever showing the menu has queued, so the count below belongs to the theme choice
    // alone.
    p.mainQueue.drain();
    p.theme.choose(2);
    // One entry per listening menu; a second subscription by the same menu would make it 2.
    EXPECT_EQ(p.mainQueue.pendingCount(), 1u);
    p.mainQueue.drain();
    EXPECT_TRUE(menu->look()->isThemed());

    // A theme chosen just before a menu goes: its deferred painting finds nothing.
    auto *leaving = new SideMenu(p.services);
    p.mainQueue.drain();
    p.theme.choose(3);
    // Two menus now listen, and each has queued its own painting.
    EXPECT_EQ(p.mainQueue.pendingCount(), 2u);
    // Deleted with its painting still queued. The drain that follows runs that entry and must not
    // reach the deleted menu.
    delete leaving;
    p.mainQueue.drain();
    // Choice 0 is the plain look, so theme numbers run one ahead of the pattern list: choose(3)
    // paints pattern 2. The surviving menu still gets its painting.
    EXPECT_EQ(menu->look()->gradient(), ThemeGradient::from(gradientPatterns()[2].gradient()));

    // Gone, it hears of no more choices.
    p.theme.choose(4);
    // Back to one entry, which comes from the remaining menu.
    EXPECT_EQ(p.mainQueue.pendingCount(), 1u);
}

} // namespace
} // namespace corvella::testing
