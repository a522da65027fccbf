#include "screens/theme/ThemeChooser.h"
#include "common/RowName.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"
#include "fakes/TestApplication.h"
#include "platform/CurrentTheme.h"
#include "themes/ThemeAppearance.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ThemeChoice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvella::testing {
namespace {

const ThemePaint labelPaint = ThemePaint::from(Paint::semantic(SemanticColor::Label));
const ThemePaint whitePaint = ThemePaint::from(Paint::fixed({ 1.0, 1.0, 1.0, 1.0 }));

// The theme screen prepared as the app makes it for its page. The main queue
// is left as the preparation leaves it, so a test sees what waits for the
// next turn.
class ThemeChooserTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        seedLaunchDefaults(p.settings);
        // What a listener finds when the change is announced: the side menu
        // repaints from the store, so the choice must be stored by then.
        QObject::connect(&p.theme, &CurrentTheme::changed, [this] {
            announcements.push_back({ p.settings.integerForKey(keys::bgColor), p.settings.stringForKey(keys::btnColor),
                theme && theme->look()->isThemed() });
        });
    }

    ThemeChooser &show()
    {
        owner = std::make_unique<ThemeChooser>(p.services);
        theme = owner.get();
        theme->prepare();
        return *theme;
    }

    // The rows that carry the selection mark.
    [[nodiscard]] std::vector<int> markedRows() const
    {
        std::vector<int> rows;
        for (int row = 0; row < theme->swatches()->rowCount(); ++row)
            if (theme->swatches()->cell(row).selected)
                rows.push_back(row);
        return rows;
    }

    [[nodiscard]] bool painted(int row) const { return theme->swatches()->cell(row).painted; }

    FakePlatform p;
    std::unique_ptr<ThemeChooser> owner;
    ThemeChooser *theme = nullptr;

    struct Announcement
    {
        std::int64_t storedIndex;
        std::optional<std::string> storedAccent;
        bool screenThemed;
    };
    std::vector<Announcement> announcements;
};

TEST_F(ThemeChooserTest, OpensOnTheStoredThemeWithAWhiteBarOverIt)
{
    storeThemeChoice(p.settings, 7);
    ThemeChooser &screen = show();

    EXPECT_EQ(screen.numberOfItems(), 24);
    EXPECT_EQ(screen.swatches()->rowCount(), 24);
    EXPECT_EQ(screen.swatches()->cell(0).themeName, QStringLiteral("Default"));
    EXPECT_EQ(screen.swatches()->cell(23).themeName, QStringLiteral("Argon"));
    EXPECT_EQ(markedRows(), std::vector<int> { 7 });
    EXPECT_TRUE(screen.look()->isThemed());
    EXPECT_EQ(screen.look()->gradient(), ThemeGradient::from(gradientPatterns()[6].gradient()));

    EXPECT_EQ(screen.barTitleColor(), whitePaint);
    EXPECT_EQ(screen.barTint(), whitePaint);
    EXPECT_EQ(screen.title(), QStringLiteral("Theme"));
}

struct ChoiceRow
{
    const char *name;
    int row;
    const char *storedAccent;
    bool themed;
};

class ThemeChooserChoice : public ThemeChooserTest, public ::testing::WithParamInterface<ChoiceRow>
{
};

// A choice is stored, repaints the screen and its bar at once, is announced
// and moves the mark; the screen stays open. Choosing it again does it all
// again.
TEST_P(ThemeChooserChoice, StoresRepaintsAnnouncesAndStaysOpen)
{
    const ChoiceRow &choice = GetParam();
    storeThemeChoice(p.settings, 1);
    ThemeChooser &screen = show();
    p.mainQueue.drain();

    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        screen.chooseTheme(choice.row);
        EXPECT_EQ(p.settings.stringForKey(keys::btnColor), std::optional<std::string>(choice.storedAccent));
        EXPECT_EQ(p.settings.integerForKey(keys::bgColor), choice.row);
        ASSERT_EQ(announcements.size(), static_cast<std::size_t>(time));
        EXPECT_EQ(announcements.back().storedIndex, choice.row) << "announced before it was stored";
        EXPECT_EQ(announcements.back().storedAccent, std::optional<std::string>(choice.storedAccent))
            << "announced before the accent was stored";
        EXPECT_EQ(announcements.back().screenThemed, choice.themed) << "announced before the screen repainted";
        EXPECT_EQ(screen.gradientIndex(), choice.row);
        EXPECT_EQ(markedRows(), std::vector<int> { choice.row });
        EXPECT_EQ(screen.look()->isThemed(), choice.themed);
        EXPECT_EQ(screen.look()->background().semantic, !choice.themed);
        EXPECT_EQ(screen.barTitleColor(), choice.themed ? whitePaint : labelPaint);
        EXPECT_EQ(screen.barTint(), choice.themed ? whitePaint : labelPaint);
        // These themes all run light somewhere: the bar's white text gets a halo.
        const ThemePaint halo = screen.barTextHalo();
        EXPECT_EQ(!halo.semantic && halo.color.alpha() > 0, choice.themed);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, ThemeChooserChoice,
    ::testing::Values(ChoiceRow { "plainLook", 0, "white", false },
        ChoiceRow { "reflexSilverInTheMiddle", 12, "808080", true },
        ChoiceRow { "argonKeepsItsLowerCase", 23, "03001e", true },
        ChoiceRow { "theOneAlreadyChosen", 1, "2E3192", true }),
    RowName {});

TEST_F(ThemeChooserTest, ARowOutsideTheGridChoosesNothing)
{
    ThemeChooser &screen = show();
    screen.chooseTheme(24);
    screen.chooseTheme(-1);
    EXPECT_TRUE(announcements.empty());
    EXPECT_EQ(p.settings.integerForKey(keys::bgColor), 0);
    EXPECT_TRUE(screen.isFirst());
}

TEST_F(ThemeChooserTest, SwatchesWaitATurnUntilTheFirstChoice)
{
    ThemeChooser &screen = show();
    EXPECT_TRUE(painted(0)) << "the plain cell takes the plain ground at once";
    for (const int row : { 1, 12, 23 })
        EXPECT_FALSE(painted(row)) << row;
    EXPECT_FALSE(screen.swatches()->cell(5).fill.isValid());

    p.mainQueue.drain();
    for (int row = 1; row < 24; ++row)
        ASSERT_TRUE(painted(row)) << row;
    EXPECT_EQ(screen.swatches()->cell(5).fill, ThemeGradient::from(gradientPatterns()[4].gradient()));
}

TEST_F(ThemeChooserTest, AfterTheFirstChoiceSwatchesArePaintedAtOnce)
{
    ThemeChooser &screen = show();
    ASSERT_FALSE(painted(3));
    screen.chooseTheme(3);
    EXPECT_FALSE(screen.isFirst());
    for (int row = 0; row < 24; ++row)
        ASSERT_TRUE(painted(row)) << row;
    EXPECT_EQ(screen.swatches()->cell(23).fill, ThemeGradient::from(gradientPatterns()[22].gradient()));

    // The paintings queued at load change nothing when their turn comes.
    p.mainQueue.drain();
    EXPECT_EQ(markedRows(), std::vector<int> { 3 });
}

struct SideRow
{
    const char *name;
    double width;
    double side;
    // The window resized to this width while the screen shows.
    double resizedWidth;
    double resizedSide;
};

class ThemeChooserSide : public ThemeChooserTest, public ::testing::WithParamInterface<SideRow>
{
};

// Three swatches a row in the phone layout, four in the pad's, at any window
// width, and from one to the other as the window crosses into the other layout.
TEST_P(ThemeChooserSide, IsAShareOfTheWindowsWidthAsItIsNow)
{
    const SideRow &row = GetParam();
    p.window.resize(row.width, 800);
    ThemeChooser &screen = show();
    EXPECT_DOUBLE_EQ(screen.itemSide(), row.side);
    p.window.resize(row.resizedWidth, 800);
    EXPECT_DOUBLE_EQ(screen.itemSide(), row.resizedSide);
}

INSTANTIATE_TEST_SUITE_P(Widths, ThemeChooserSide,
    ::testing::Values(SideRow { "phone390", 390, 115, 780, 180 }, SideRow { "pad1024", 1024, 241, 768, 177 },
        SideRow { "narrowPhone320", 320, 320.0 / 3 - 15, 390, 115 },
        // Either side of the pad layout's narrowest width.
        SideRow { "phoneWidestToPad", 699, 218, 700, 160 }, SideRow { "padNarrowestToPhone", 700, 160, 699, 218 },
        // Narrower than three allowances: nothing negative.
        SideRow { "phoneSqueezed", 390, 115, 30, 0 }),
    RowName {});

TEST_F(ThemeChooserTest, BackAsksToLeaveTheScreen)
{
    ThemeChooser &screen = show();
    QSignalSpy back(&screen, &ThemeChooser::backRequested);
    screen.goBack();
    EXPECT_EQ(back.count(), 1);
}

} // namespace
} // namespace corvella::testing
