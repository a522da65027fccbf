/*
 * Feeds argument lists to the parser and checks the outcome it settles on, the message that goes
 * with it and the values it carries out. The table covers one case per row and looks at the
 * outcome; the separate test reads the fields after a run with many options. Parsing returns its
 * findings as a plain value, so wrong input shows as an Error outcome with a message.
 */
#include "app/LaunchOptions.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

using Outcome = LaunchOptions::Outcome;

struct OptionsRow
{
    const char *name;
    QStringList arguments;
    Outcome outcome;
};

class LaunchOptionsTable : public ::testing::TestWithParam<OptionsRow>
{
};

TEST_P(LaunchOptionsTable, AnswersLikeADesktopProgram)
{
    // The program's name goes in front because the parser takes a whole argument list, whose first
    // entry is not an option.
    const LaunchOptions options
        = LaunchOptions::parse(QStringList { QStringLiteral("corvella") } + GetParam().arguments);
    EXPECT_EQ(options.outcome, GetParam().outcome) << options.message.toStdString();
    // A message is required for help, version and errors. For a run the table makes no demand on
    // it.
    if (options.outcome != Outcome::Run) {
        EXPECT_FALSE(options.message.isEmpty());
    }
}

// Themes run from 0 to 23, so 23 passes and 24 is an error. A delay is an error without a
// screenshot file even when the number is good, so the rows with a bad delay name a file;
// otherwise they would fail for the missing file and prove nothing about the number.
INSTANTIATE_TEST_SUITE_P(LaunchOptions, LaunchOptionsTable,
    ::testing::Values(OptionsRow { "Nothing", {}, Outcome::Run },
        OptionsRow { "Help", { QStringLiteral("--help") }, Outcome::Help },
        OptionsRow { "Version", { QStringLiteral("--version") }, Outcome::Version },
        OptionsRow { "Pad", { QStringLiteral("--idiom"), QStringLiteral("pad") }, Outcome::Run },
        OptionsRow { "UnknownIdiom", { QStringLiteral("--idiom=watch") }, Outcome::Error },
        OptionsRow { "UnknownOption", { QStringLiteral("--fast") }, Outcome::Error },
        OptionsRow { "StrayArgument", { QStringLiteral("bill.txt") }, Outcome::Error },
        OptionsRow { "DelayWithoutFile", { QStringLiteral("--screenshot-delay=2") }, Outcome::Error },
        OptionsRow { "DelayNotANumber",
            { QStringLiteral("--screenshot=a.png"), QStringLiteral("--screenshot-delay=soon") }, Outcome::Error },
        OptionsRow { "NegativeDelay", { QStringLiteral("--screenshot=a.png"), QStringLiteral("--screenshot-delay=-1") },
            Outcome::Error },
        OptionsRow { "PlainTheme", { QStringLiteral("--theme=0") }, Outcome::Run },
        OptionsRow { "LastTheme", { QStringLiteral("--theme"), QStringLiteral("23") }, Outcome::Run },
        OptionsRow { "ThemePastTheCatalogue", { QStringLiteral("--theme=24") }, Outcome::Error },
        OptionsRow { "ThemeByName", { QStringLiteral("--theme=Argon") }, Outcome::Error }),
    RowName {});

TEST(LaunchOptionsTest, CarriesTheValuesThroughAndHelpNamesTheProgram)
{
    // Mixes the two ways of giving a value, joined by an equals sign and as the next argument,
    // since both have to reach the fields alike.
    const LaunchOptions options = LaunchOptions::parse(
        { QStringLiteral("corvella"), QStringLiteral("--idiom=pad"), QStringLiteral("--quick-action"),
            QStringLiteral("bugs"), QStringLiteral("--screenshot"), QStringLiteral("out.png"),
            QStringLiteral("--screenshot-delay"), QStringLiteral("1.5"), QStringLiteral("--theme=12") });
    EXPECT_TRUE(options.pad);
    EXPECT_EQ(options.theme, 12);
    EXPECT_EQ(options.quickAction, QStringLiteral("bugs"));
    EXPECT_EQ(options.screenshotFile, QStringLiteral("out.png"));
    EXPECT_DOUBLE_EQ(options.screenshotDelaySeconds, 1.5);

    const LaunchOptions help = LaunchOptions::parse({ QStringLiteral("corvella"), QStringLiteral("-h") });
    EXPECT_TRUE(help.message.startsWith(QStringLiteral("Usage: corvella [options]")));
}

} // namespace
} // namespace corvella::testing
