#include "app/AppConstants.h"
#include "app/Translations.h"
#include "app/remoteconfig/RemoteConfigConstants.h"
#include "common/RowName.h"
#include "core/MemorySettingsBackend.h"
#include "core/Receipt.h"
#include "core/SettingsStore.h"
#include "core/TipCalculator.h"
#include "fakes/TestApplication.h"
#include "screens/home/CalculatorWordsInLanguage.h"
#include "screens/menu/MenuConstants.h"
#include "screens/onboarding/OnboardingConstants.h"

#include <corvella/BuildConfig.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace corvella::testing {
namespace {

using namespace std::chrono;

// The English texts the app shows, written out by hand as the app must show
// them, against the built catalogues: the English one may not change a word
// of them, and a language the app does not speak falls back to them.
struct LanguageRow
{
    const char *name;
    const char *locale;
};

class EnglishCatalogue : public ::testing::TestWithParam<LanguageRow>
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override { translations.emplace(QLocale(QString::fromLatin1(GetParam().locale))); }
    void TearDown() override { translations.reset(); }

    std::optional<Translations> translations;
};

QString tr(const char *context, const char *source, int n = -1)
{
    return QCoreApplication::translate(context, source, nullptr, n);
}

TEST_P(EnglishCatalogue, ShowsTheSourceTextsExactly)
{
    EXPECT_EQ(translations->language(), QStringLiteral("en"));

    // The tip label and every line of the receipt, as the calculator writes them.
    SettingsStore store(std::make_shared<MemorySettingsBackend>());
    TipCalculator calculator(store, [] { return Locale("en_US"); });
    calculator.setWords(calculatorWordsInLanguage());
    calculator.setUp();
    calculator.splitPerson(2);
    ASSERT_TRUE(calculator.shouldChangeAmount(u"$", 1, 0, u"100"));
    EXPECT_EQ(calculator.lblTip(), "Tip - 15%");
    EXPECT_EQ(receiptText(calculator, year { 2026 } / December / 15, Locale("en_US")),
        "Receipt | Dec 15, 2026\n\nSubtotal: $100\nTip - 15%: 15.0\nTotal: $115.00\nPeople: 3.0\nYou Pay: $38.33\n\n"
        "Calculated using Corvella on the App Store:\n"
            + std::string(build::storePageURL));

    // The menu's rows, its alert and the limit pickers.
    const std::vector<std::pair<const char *, const char *>> menu {
        { menu::section0Titles[0], "Theme" },
        { menu::section0Titles[1], "Maximum Tip" },
        { menu::section0Titles[2], "Maximum Split" },
        { menu::section1Titles[0], "Rate Us" },
        { menu::section1Titles[1], "Share" },
        { menu::section1Titles[2], "Help" },
        { menu::section1Titles[3], "More Apps" },
        { menu::section2Titles[0], "Privacy Policy" },
        { menu::section2Titles[1], "Terms Of Use" },
        { menu::mailAlertTitle, "Alert" },
        { menu::mailNotSetUpMessage, "Mail not setup, please set and try again." },
        { menu::maxTipPickerTitle, "Select Maximum Tip" },
        { menu::maxSplitPickerTitle, "Select Maximum Split" },
        { menu::recommendationText, "Hey! I recommend you to download the best Corvella App." },
    };
    for (const auto &[source, english] : menu)
        EXPECT_EQ(tr(menu::textContext, source), QString::fromUtf8(english));
    EXPECT_EQ(tr("LimitPickerDialog", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(tr("LimitPickerDialog", "Select"), QStringLiteral("Select"));
    EXPECT_EQ(tr("Alert", "OK"), QStringLiteral("OK"));

    // The update prompt and the quick actions.
    EXPECT_EQ(tr("UpdatePrompt", remoteconfig::updateAlertTitle), QStringLiteral("\"Corvella\" needs to be updated"));
    EXPECT_EQ(tr("UpdatePrompt", remoteconfig::updateAlertMessage),
        QStringLiteral(
            "To continue with the app, please update to latest app; we have resolved some critical issues."));
    EXPECT_EQ(tr("UpdatePrompt", remoteconfig::updateActionTitle), QStringLiteral("Update"));
    EXPECT_EQ(tr("QuickActions", app::themeTitle), QStringLiteral("Change Theme"));
    EXPECT_EQ(tr("QuickActions", app::bugsTitle), QString::fromUtf8("\u26A0\uFE0F Bugs or any issues?"));
    EXPECT_EQ(tr("QuickActions", app::removeTitle), QString::fromUtf8("😧 Don't remove our app!"));

    // The onboarding: one line feed in each description, a no-break space
    // (U+00A0) at the end of the last title.
    const std::vector<std::pair<const char *, const char *>> onboarding {
        { onboarding::titles[0], "No more stressful bill-splitting" },
        { onboarding::titles[1], "Round off to the nearest dollar" },
        { onboarding::titles[2], "Personalize app to your taste" },
        { onboarding::titles[3], "Support us to grow\u00a0" },
        { onboarding::descriptions[0],
            "Simplifies dining out with friends by handling tip\ncalculation and bill splitting." },
        { onboarding::descriptions[1], "Equally splits bills, even when the amount isn't\ndivisible, by rounding." },
        { onboarding::descriptions[2],
            "Customize the app to reflect your unique style by\nselecting from a variety of themed color schemes." },
        { onboarding::descriptions[3], "Your review fuels our progress Rate us on the\nApp Store" },
        { onboarding::nextTitle, "Next" },
        { onboarding::lastPageTitle, "Get Started" },
    };
    for (const auto &[source, english] : onboarding)
        EXPECT_EQ(tr("Onboarding", source), QString::fromUtf8(english));

    // The plural under the person strip.
    EXPECT_EQ(tr("PersonStrip", "person(s)", 1), QStringLiteral("person"));
    EXPECT_EQ(tr("PersonStrip", "person(s)", 2), QStringLiteral("persons"));
}

INSTANTIATE_TEST_SUITE_P(Languages, EnglishCatalogue,
    ::testing::Values(LanguageRow { "English", "en_US" },
        // A language without a catalogue speaks English.
        LanguageRow { "Italian", "it_IT" }),
    RowName {});

} // namespace
} // namespace corvella::testing
