/*
 * Tests the picker for the tip and split limits, first through the menu and then by itself.
 * Through the menu, a stored limit decides the opening row, select() stores the wheel's row and
 * refreshes the menu's label, and cancel() leaves both alone. The later tests build pickers
 * directly and try key moves and typed digits. Time passes only when a test advances the fake main
 * queue, which governs both the fade of a closed picker and the pause that ends a typed number.
 */
#include "common/RowName.h"
#include "common/ScopedEnv.h"
#include "core/SettingsKeys.h"
#include "screens/menu/MenuFixture.h"

#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <variant>

namespace corvella::testing {
namespace {

// ---- opening from the menu -------------------------------------------------

struct OpeningCase
{
    const char *name;
    MenuRow menuRow;
    long long stored;
    // The stored value less one, kept within the list.
    int expectedRow;
};

class LimitPickerOpening : public MenuFixture, public ::testing::WithParamInterface<OpeningCase>
{
};

TEST_P(LimitPickerOpening, ShowsTheFullListOnTheStoredValue)
{
    const OpeningCase &c = GetParam();
    // Written before show(), so the menu is built on this value.
    p.settings.setInteger(c.stored, c.menuRow == MenuRow::MaximumTip ? keys::maxTip : keys::maxPerson);
    show();
    menu->chooseRow(c.menuRow);
    LimitPicker *shown = picker();
    ASSERT_NE(shown, nullptr);
    const QStringList rows = shown->data();
    const int count = c.menuRow == MenuRow::MaximumTip ? 100 : 1000;
    ASSERT_EQ(rows.size(), count);
    EXPECT_EQ(rows.front(), QStringLiteral("1"));
    // Row n shows n + 1.
    EXPECT_EQ(rows.at(41), QStringLiteral("42"));
    EXPECT_EQ(rows.back(), QString::number(count));
    EXPECT_EQ(shown->selectedRow(), c.expectedRow);
    EXPECT_TRUE(menu->isOpen()) << "the menu stays open underneath";
}

// Values outside the list open on its nearest end: 101 of 100 gives row 99, 5000 of 1000 gives row
// 999, and 0 and -7 give row 0.
INSTANTIATE_TEST_SUITE_P(StoredValues, LimitPickerOpening,
    ::testing::Values(OpeningCase { "TipDefault", MenuRow::MaximumTip, 30, 29 },
        OpeningCase { "SplitDefault", MenuRow::MaximumSplit, 30, 29 },
        OpeningCase { "TipLowest", MenuRow::MaximumTip, 1, 0 },
        OpeningCase { "TipHighest", MenuRow::MaximumTip, 100, 99 },
        OpeningCase { "SplitHighest", MenuRow::MaximumSplit, 1000, 999 },
        OpeningCase { "TipAboveRange", MenuRow::MaximumTip, 101, 99 },
        OpeningCase { "SplitFarAboveRange", MenuRow::MaximumSplit, 5000, 999 },
        OpeningCase { "TipZero", MenuRow::MaximumTip, 0, 0 },
        OpeningCase { "SplitNegative", MenuRow::MaximumSplit, -7, 0 }),
    RowName {});

// The limits and the picker's rows are numbers beside the calculator's, and
// are written like them, in the money locale: its digits, and the tip limit
// in its percent form. Typed digits still find a row, and a chosen row is
// stored as its number.
struct LocaleCase
{
    const char *name;
    const char *locale;
    const char *tipLimit; // 30 %
    const char *splitLimit; // 30
    const char *row42;
    const char *storedLimit; // the split limit after choosing 12
};

class LimitsInTheMoneyLocale : public MenuFixture, public ::testing::WithParamInterface<LocaleCase>
{
};

TEST_P(LimitsInTheMoneyLocale, ShowItsDigitsAndPercentForm)
{
    const LocaleCase &c = GetParam();
    // Set before the menu writes its first label and kept to the end of the test, as the label is
    // written again after select().
    const ScopedEnv locale("LC_ALL", c.locale);
    show();
    EXPECT_EQ(limitLabel(1), QString::fromUtf8(c.tipLimit));
    EXPECT_EQ(limitLabel(2), QString::fromUtf8(c.splitLimit));

    menu->chooseRow(MenuRow::MaximumSplit);
    LimitPicker *shown = picker();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->data().at(41), QString::fromUtf8(c.row42));
    EXPECT_EQ(shown->data().at(29), QString::fromUtf8(c.splitLimit));
    // Digits arrive as plain numbers whatever the locale writes: 1 and 2 make 12, which is row 11.
    shown->typeDigit(1);
    shown->typeDigit(2);
    EXPECT_EQ(shown->selectedRow(), 11);
    shown->select();
    // The setting holds the number 12, not the text in the locale's digits.
    EXPECT_EQ(p.settings.integerForKey(keys::maxPerson), 12);
    EXPECT_EQ(limitLabel(2), QString::fromUtf8(c.storedLimit));
}

INSTANTIATE_TEST_SUITE_P(Locales, LimitsInTheMoneyLocale,
    ::testing::Values(
        // Arabic-Indic digits; the Arabic percent sign U+066A and a letter mark U+061C.
        LocaleCase { "Egypt", "ar_EG.UTF-8", "٣٠٪\u061C", "٣٠", "٤٢", "١٢" },
        // A no-break space before the sign.
        LocaleCase { "Germany", "de_DE.UTF-8", "30\u00A0%", "30", "42", "12" }),
    RowName {});

// ---- choosing ----------------------------------------------------------------

enum class Wheel { FirstRow, Untouched, LastRow };

// What the wheel does before Select, and the number and label that must follow. Untouched means
// the row the picker opened on.
struct SelectCase
{
    const char *name;
    MenuRow menuRow;
    Wheel wheel;
    long long stored;
    const char *label;
};

class LimitPickerSelect : public MenuFixture, public ::testing::WithParamInterface<SelectCase>
{
};

TEST_P(LimitPickerSelect, StoresTheRowReloadsTheMenuAndPutsTheKeyboardAway)
{
    const SelectCase &c = GetParam();
    const char *key = c.menuRow == MenuRow::MaximumTip ? keys::maxTip : keys::maxPerson;
    show();
    menu->chooseRow(c.menuRow);
    LimitPicker *shown = picker();
    ASSERT_NE(shown, nullptr);
    // Untouched takes neither branch, so select() has to work without any wheel movement.
    if (c.wheel == Wheel::FirstRow)
        shown->wheelMovedTo(0);
    else if (c.wheel == Wheel::LastRow)
        shown->wheelMovedTo(static_cast<int>(shown->data().size()) - 1);
    // Counted only now, because starting the row may itself have asked for the keyboard to go.
    const int postsBefore = hideKeyboardPosts;

    shown->select();

    EXPECT_EQ(p.settings.integerForKey(key), c.stored);
    const auto &cells = menu->tableModel().cells();
    // Looked up by what the row is, so the check does not depend on its place in the table.
    const auto row
        = std::find_if(cells.begin(), cells.end(), [&c](const SideCell &cell) { return cell.menuRow == c.menuRow; });
    ASSERT_NE(row, cells.end());
    EXPECT_EQ(row->limit, QString::fromLatin1(c.label));
    EXPECT_EQ(hideKeyboardPosts, postsBefore + 1) << "even when the value did not change";
    // The menu stops offering the picker at once, although the object lives on for its fade.
    EXPECT_EQ(picker(), nullptr) << "the picker closes";
    EXPECT_TRUE(menu->isOpen());
}

// The last row is the list's size less one, so it stores 100 for the tip and 1000 for the split.
// The two Current cases store the 30 that was already there.
INSTANTIATE_TEST_SUITE_P(Rows, LimitPickerSelect,
    ::testing::Values(SelectCase { "TipFirst", MenuRow::MaximumTip, Wheel::FirstRow, 1, "1%" },
        SelectCase { "TipCurrent", MenuRow::MaximumTip, Wheel::Untouched, 30, "30%" },
        SelectCase { "TipLast", MenuRow::MaximumTip, Wheel::LastRow, 100, "100%" },
        SelectCase { "SplitFirst", MenuRow::MaximumSplit, Wheel::FirstRow, 1, "1" },
        SelectCase { "SplitCurrent", MenuRow::MaximumSplit, Wheel::Untouched, 30, "30" },
        SelectCase { "SplitLast", MenuRow::MaximumSplit, Wheel::LastRow, 1000, "1000" }),
    RowName {});

TEST_F(MenuFixture, CancelStoresNothingAndSaysNothing)
{
    show();
    for (const MenuRow menuRow : { MenuRow::MaximumTip, MenuRow::MaximumSplit }) {
        menu->chooseRow(menuRow);
        LimitPicker *shown = picker();
        ASSERT_NE(shown, nullptr);
        // Row 4 would store 5, so the checks for 30 at the end would notice a cancel that saved.
        shown->wheelMovedTo(4);
        const int postsBefore = hideKeyboardPosts;
        shown->cancel();
        EXPECT_EQ(hideKeyboardPosts, postsBefore);
        EXPECT_EQ(picker(), nullptr);
    }
    EXPECT_EQ(p.settings.integerForKey(keys::maxTip), 30);
    EXPECT_EQ(p.settings.integerForKey(keys::maxPerson), 30);
    EXPECT_EQ(menu->tableModel().cells()[1].limit, QStringLiteral("30%"));
}

// The picker fades out after Select or Cancel; a second click or key press
// during the fade must not store again, nor store after a Cancel.
TEST_F(MenuFixture, APickerOnItsWayOutTakesNoMoreAnswers)
{
    show();
    menu->chooseRow(MenuRow::MaximumSplit);
    LimitPicker *selected = picker();
    ASSERT_NE(selected, nullptr);
    selected->wheelMovedTo(9);
    selected->select();
    const int postsAfterSelect = hideKeyboardPosts;
    // The pointer can still be used because a closed picker is deleted only after its fade, and
    // the fake queue's time stands still here.
    selected->wheelMovedTo(19);
    selected->select();
    // Row 9 stored 10; a second answer from row 19 would have made it 20.
    EXPECT_EQ(p.settings.integerForKey(keys::maxPerson), 10);
    EXPECT_EQ(hideKeyboardPosts, postsAfterSelect);

    menu->chooseRow(MenuRow::MaximumTip);
    LimitPicker *cancelled = picker();
    ASSERT_NE(cancelled, nullptr);
    cancelled->wheelMovedTo(4);
    cancelled->cancel();
    // Row 4 would store 5 if an answer after Cancel still counted.
    cancelled->select();
    EXPECT_EQ(p.settings.integerForKey(keys::maxTip), 30);
}

// The menu lets a closed picker go once its view has faded it out, and a
// second picker takes the place of one still open.
TEST_F(MenuFixture, AClosedPickerGoesAfterItsFadeAndANewOneReplacesAnOpenOne)
{
    show();
    menu->chooseRow(MenuRow::MaximumSplit);
    // QPointer turns null when its object is deleted, which is how the test sees a picker go.
    QPointer<LimitPicker> first = picker();
    ASSERT_NE(first, nullptr);
    menu->chooseRow(MenuRow::MaximumTip);
    ASSERT_NE(picker(), nullptr);
    EXPECT_NE(picker(), first.data());
    EXPECT_EQ(picker()->titleString(), QStringLiteral("Select Maximum Tip"));
    // The replaced picker still exists, and its late answer must not reach the new one.
    first->cancel();
    EXPECT_NE(picker(), nullptr) << "the replaced picker's answer does not close the one on show";

    QPointer<LimitPicker> second = picker();
    second->cancel();
    EXPECT_EQ(picker(), nullptr);
    // The fade lasts half a second: at 0.49 the picker must still be there, and the next 0.01 ends
    // it.
    p.mainQueue.advance(0.49);
    // No event loop runs in this test, so objects waiting for deletion go only when these events
    // are sent by hand. Without this, the check below could not tell a picker kept for its fade
    // from one already given up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second.isNull()) << "still fading out";
    p.mainQueue.advance(0.01);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(first.isNull());
}

// ---- the wheel from the keyboard ----------------------------------------------

class PickerKeys : public MenuFixture
{
protected:
    // Makes a picker without a menu, with the values 1 to count. A test may call this several
    // times: made then points to the newest, and the earlier ones live on under parent.
    LimitPicker &open(int count, int selected)
    {
        QStringList rows;
        for (int value = 1; value <= count; ++value)
            rows.append(QString::number(value));
        made = new LimitPicker(p.services, QStringLiteral("Select"), rows, selected, &parent);
        return *made;
    }

    // Owns the pickers. As a member of the derived class it is destroyed before the fake platform
    // whose services they use.
    QObject parent;
    LimitPicker *made = nullptr;
};

TEST_F(PickerKeys, ArrowsPagesAndEndsStayInsideTheList)
{
    LimitPicker &wheel = open(100, 29);
    // Attached after the picker is made, so the opening row is not counted.
    QSignalSpy moved(&wheel, &LimitPicker::selectedRowChanged);
    wheel.moveSelection(1);
    EXPECT_EQ(wheel.selectedRow(), 30);
    // A page is five rows, from 30 back to 25.
    wheel.moveSelection(-LimitPicker::pageRows);
    EXPECT_EQ(wheel.selectedRow(), 25);
    wheel.moveToLastRow();
    EXPECT_EQ(wheel.selectedRow(), 99);
    wheel.moveSelection(1);
    wheel.moveSelection(LimitPicker::pageRows);
    EXPECT_EQ(wheel.selectedRow(), 99);
    wheel.moveToFirstRow();
    wheel.moveSelection(-1);
    EXPECT_EQ(wheel.selectedRow(), 0);
    // The four changes are to rows 30, 25, 99 and 0. The three moves past an end stay where they
    // are and must be silent.
    EXPECT_EQ(moved.count(), 4) << "announced only when the row really changed";
}

TEST_F(PickerKeys, AnOutOfRangeStartAndAnEmptyListAreCalm)
{
    EXPECT_EQ(open(10, 50).selectedRow(), 9);
    EXPECT_EQ(open(10, -3).selectedRow(), 0);

    // With no rows there is no last row to move to and nothing to hand over, so the completion
    // handler must not run even though the start row was given as 4.
    LimitPicker &empty = open(0, 4);
    bool called = false;
    empty.setCompletionHandler([&called](const QString &) { called = true; });
    empty.moveToLastRow();
    empty.typeDigit(1);
    empty.select();
    EXPECT_FALSE(called);
}

// A digit typed, or a pause long enough to start a new number.
using Typed = std::variant<int, double>;

struct TypingCase
{
    const char *name;
    int count;
    // The type of the literal matters: 1 is the digit one, 1.0 is a pause of one second.
    std::vector<Typed> keys;
    int expectedRow;
};

class PickerTyping : public PickerKeys, public ::testing::WithParamInterface<TypingCase>
{
};

TEST_P(PickerTyping, JumpsToTheNumberTyped)
{
    const TypingCase &c = GetParam();
    // Starts on row 29, which is what a case that moves nothing expects to find.
    LimitPicker &wheel = open(c.count, 29);
    for (const Typed &key : c.keys) {
        if (const int *digit = std::get_if<int>(&key))
            wheel.typeDigit(*digit);
        else
            p.mainQueue.advance(std::get<double>(key));
    }
    EXPECT_EQ(wheel.selectedRow(), c.expectedRow);
}

// A pause of 0.9 seconds keeps 1 and 2 together as 12, row 11; after 1.0 the 2 stands alone, row
// 1. In a list of 100, typing 4, 5, 6 would make 456, so the number starts over as 6, row 5. With
// 1, 5, 0 the number 150 is too large as well, but starting over with 0 names no row, so the wheel
// stays on 15, row 14.
INSTANTIATE_TEST_SUITE_P(Digits, PickerTyping,
    ::testing::Values(TypingCase { "OneDigit", 100, { 7 }, 6 }, TypingCase { "TwoDigits", 100, { 5, 0 }, 49 },
        TypingCase { "Top", 100, { 1, 0, 0 }, 99 }, TypingCase { "TopOfTheSplit", 1000, { 1, 0, 0, 0 }, 999 },
        TypingCase { "QuickDigitsMakeOneNumber", 100, { 1, 0.9, 2 }, 11 },
        TypingCase { "APauseStartsANewNumber", 100, { 1, 1.0, 2 }, 1 },
        TypingCase { "TooLargeStartsOverWithTheLastDigit", 100, { 4, 5, 6 }, 5 },
        TypingCase { "ALeadingZeroIsIgnored", 100, { 0, 8 }, 7 },
        TypingCase { "ZeroAloneMovesNothing", 100, { 0 }, 29 },
        TypingCase { "TooLargeEndingInZeroStaysPut", 100, { 1, 5, 0 }, 14 }),
    RowName {});

TEST_F(PickerKeys, AKeyMoveForgetsTheDigitsTypedSoFar)
{
    // The list is long enough to hold 42, so digits wrongly joined would land on row 41 and be
    // noticed.
    LimitPicker &wheel = open(1000, 0);
    wheel.typeDigit(4);
    // Typing 4 chose row 3 and this moves on to row 4; the 2 that follows must begin a new number.
    wheel.moveSelection(1);
    wheel.typeDigit(2);
    EXPECT_EQ(wheel.selectedRow(), 1) << "2, not 42";
}

} // namespace
} // namespace corvella::testing
