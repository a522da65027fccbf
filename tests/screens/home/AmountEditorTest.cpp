/*
 * Runs edits with explicit selection positions through the amount editor and compares the field's
 * text, the caret and the engine's total afterwards. The fixture wires settings, engine and editor
 * together, so each accepted character travels from the editor into the calculation. The
 * table-driven test covers the filter's rules, while the last test covers focus and a caret
 * request that waits on a hand-drained main queue.
 */
#include "screens/home/AmountEditor.h"
#include "common/RowName.h"
#include "core/Locale.h"
#include "core/MemorySettingsBackend.h"
#include "core/SettingsStore.h"
#include "core/TipCalculator.h"
#include "fakes/ManualMainQueue.h"
#include "fakes/TestApplication.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvella::testing {
namespace {

// The editor alone on an engine set up as the calculator sets it up: the
// dollar's symbol, 15 %, one person.
class AmountEditorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    AmountEditorTest()
    {
        // The defaults are stored before the engine sets itself up, and the editor reloads last,
        // on a ready engine.
        seedLaunchDefaults(settings);
        engine.setUp();
        editor.reload();
    }

    void typeAtTheEnd(const QString &keys)
    {
        // The end is measured again for every character, because a refused key leaves the text as
        // long as it was: for "5.." the second point is tried at position 3 of "$5.".
        for (const QChar key : keys) {
            const int end = static_cast<int>(editor.text().size());
            editor.type(end, end, QString(key));
        }
    }

    // Declaration order matters: each object is built from the ones above it and destroyed before
    // them.
    std::shared_ptr<MemorySettingsBackend> backend = std::make_shared<MemorySettingsBackend>();
    SettingsStore settings { backend };
    ManualMainQueue mainQueue;
    TipCalculator engine { settings, [] { return Locale("en_US"); } };
    AmountEditor editor { engine, mainQueue };
};

// Positions count from the symbol at 0, and equal ones mean a bare caret: { Type, 1, 3, "9" } on
// "$12.5" replaces "12" and gives "$9.5".
struct Edit
{
    enum Kind { Type, Paste, Backspace, Delete };
    Kind kind;
    int start;
    int end;
    const char *text = "";
};

struct EditCase
{
    const char *name;
    const char *before; // typed at the end first
    std::vector<Edit> edits;
    const char *field;
    int cursor;
    const char *total; // the engine's total bill at 15 %
};

class AmountEdits : public AmountEditorTest, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(AmountEdits, EveryEditGoesThroughTheKeypadAndTheFilter)
{
    const auto &c = GetParam();
    typeAtTheEnd(QString::fromUtf8(c.before));
    for (const auto &edit : c.edits) {
        switch (edit.kind) {
        case Edit::Type:
            editor.type(edit.start, edit.end, QString::fromUtf8(edit.text));
            break;
        case Edit::Paste:
            editor.paste(edit.start, edit.end, QString::fromUtf8(edit.text));
            break;
        case Edit::Backspace:
        case Edit::Delete:
            // The last argument picks the direction for a bare caret: Delete at 2 in "$123" takes
            // the "2" after it, Backspace at 2 in "$5" takes the "5" before it.
            editor.erase(edit.start, edit.end, edit.kind == Edit::Delete);
            break;
        }
    }
    EXPECT_EQ(editor.text(), QString::fromUtf8(c.field));
    EXPECT_EQ(editor.cursor(), c.cursor);
    EXPECT_EQ(engine.lblTotalBill(), c.total);
}

// Totals are rounded to cents: 12.5 * 1.15 = 14.375 shows as $14.38. The limit of twenty counts
// the symbol, leaving nineteen digits. Their exact total would end in 307.35, but doubles of that
// size lie 256 apart, hence 296.00.
INSTANTIATE_TEST_SUITE_P(Edits, AmountEdits,
    ::testing::Values(EditCase { "TypedAtTheEnd", "12.5", {}, "$12.5", 5, "$14.38" },
        EditCase { "PointStraightAfterTheSymbolIsRefused", ".", {}, "$", 1, "$0.00" },
        EditCase { "SecondPointIsRefused", "5..", {}, "$5.", 3, "$5.75" },
        EditCase { "KeysOffTheKeypadDoNothing", "1a-2", {}, "$12", 3, "$13.80" },
        EditCase { "BackspaceToTheSymbolShowsZero", "5", { { Edit::Backspace, 2, 2 } }, "$", 1, "$0.00" },
        EditCase { "BackspaceCannotTakeTheSymbol", "5", { { Edit::Backspace, 1, 1 } }, "$5", 1, "$5.75" },
        EditCase { "DeleteInTheMiddle", "123", { { Edit::Delete, 2, 2 } }, "$13", 2, "$14.95" },
        EditCase { "TypingReplacesTheSelection", "12.5", { { Edit::Type, 1, 3, "9" } }, "$9.5", 2, "$10.93" },
        EditCase { "DeletingTheSelection", "12.5", { { Edit::Backspace, 3, 5 } }, "$12", 3, "$13.80" },
        EditCase { "TypingBeforeTheSymbolIsRefused", "4", { { Edit::Type, 0, 0, "7" } }, "$4", 0, "$4.60" },
        EditCase { "PasteGoesOneCharacterAtATime", "", { { Edit::Paste, 1, 1, "$1a2.3.4 " } }, "$12.34", 6, "$14.19" },
        EditCase { "PasteOverASelection", "99", { { Edit::Paste, 1, 3, "40" } }, "$40", 3, "$46.00" },
        EditCase { "TwentyCharactersAtMost", "1234567890123456789012", {}, "$1234567890123456789", 20,
            "$1419753073641975296.00" }),
    RowName {});

TEST_F(AmountEditorTest, EnterGivesUpTheFocusAndEditingPutsTheCaretAtTheEnd)
{
    editor.takeFocus();
    typeAtTheEnd(QStringLiteral("42"));
    // A digit typed just after the symbol leaves the caret there, not at the end.
    editor.type(1, 1, QStringLiteral("1"));
    ASSERT_EQ(editor.text(), QStringLiteral("$142"));
    ASSERT_EQ(editor.cursor(), 2);
    EXPECT_TRUE(editor.finishEditing());
    EXPECT_FALSE(editor.isFocused());

    // The spy starts after the first round of editing, so it counts just the request from
    // editingBegan(), which arrives when the queue is drained: the caret goes from 2 to 4, the
    // length of "$142".
    QSignalSpy caret(&editor, &AmountEditor::caretRequested);
    editor.focusMoved(true);
    editor.editingBegan();
    EXPECT_TRUE(editor.isFocused());
    EXPECT_EQ(caret.count(), 0) << "after the current event";
    mainQueue.drain();
    ASSERT_EQ(caret.count(), 1);
    EXPECT_EQ(caret.at(0).at(0).toInt(), 4);
    EXPECT_EQ(editor.cursor(), 4);
}

} // namespace
} // namespace corvella::testing
