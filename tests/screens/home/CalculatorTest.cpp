#include "screens/home/Calculator.h"
#include "common/RowName.h"
#include "common/ScopedEnv.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"
#include "fakes/TestApplication.h"
#include "screens/home/ScrollPosition.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>
#include <unicode/ubidi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvella::testing {
namespace {

// The strip as its host drives it: a 350-point frame, the item count from
// the screen, and the screen's scroll requests applied to the offset.
class StripDriver
{
public:
    explicit StripDriver(Calculator &home)
        : m_home(home)
    {
        QObject::connect(&home, &Calculator::carouselReloaded, &home, [this] { reload(); });
        QObject::connect(&home, &Calculator::scrollToItemRequested, &home, [this](int row, int position, bool) {
            if (const auto offset
                = m_home.flowLayout().contentOffsetForItem(row, static_cast<ScrollPosition>(position)))
                scrollTo(offset->x);
        });
        reload();
    }

    void scrollTo(double x)
    {
        m_state.contentOffset.x = x;
        m_home.flowLayout().setCollectionView(m_state);
        m_home.flowLayout().prepareLayout();
    }

    void centre(int row)
    {
        if (const auto offset = m_home.flowLayout().contentOffsetForItem(row, ScrollPosition::CenteredHorizontally))
            scrollTo(offset->x);
    }

    void reload()
    {
        m_state.numberOfItems = m_home.numberOfItems();
        m_home.flowLayout().setCollectionView(m_state);
        scrollTo(m_home.flowLayout().clampedContentOffset(m_state.contentOffset).x);
    }

private:
    Calculator &m_home;
    CollectionViewState m_state { { 350.0, 86.0 }, { 350.0, 86.0 }, {}, {}, 0 };
};

class CalculatorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ensureApplication();
        // The symbol and the currency texts of the examples are the dollar's.
        setenv("LC_ALL", "en_US.UTF-8", 1);
    }

    void SetUp() override { seedLaunchDefaults(p.settings); }

    // The screen as the app shows it: prepared, then its page shows.
    Calculator &show()
    {
        owner = std::make_unique<Calculator>(p.services);
        home = owner.get();
        home->prepare();
        home->pageShowing();
        strip.emplace(*home);
        p.mainQueue.drain();
        home->pageShown();
        p.mainQueue.drain();
        return *home;
    }

    // Another page covers the screen's (the theme page) and leaves it again:
    // the page shows once more.
    void coverAndUncover()
    {
        home->pageShowing();
        p.mainQueue.drain();
        home->pageShown();
        p.mainQueue.drain();
    }

    void type(const QString &keys)
    {
        for (const QChar key : keys) {
            const int end = static_cast<int>(home->amount()->text().size());
            home->amount()->type(end, end, QString(key));
        }
    }

    [[nodiscard]] std::vector<QString> results() const
    {
        return { home->tipAmountText(), home->totalText(), home->tipPerPersonText(), home->totalPerPersonText() };
    }

    FakePlatform p;
    std::unique_ptr<Calculator> owner;
    Calculator *home = nullptr;
    std::optional<StripDriver> strip;
};

const std::vector<QString> allZero { QStringLiteral("$0.00"), QStringLiteral("$0.00"), QStringLiteral("$0.00"),
    QStringLiteral("$0.00") };

struct SetUpCase
{
    const char *name;
    std::optional<double> storedTip;
    double slider;
    const char *tipLabel;
};

class CalculatorSetUp : public CalculatorTest, public ::testing::WithParamInterface<SetUpCase>
{
};

TEST_P(CalculatorSetUp, StartsEmptyWithTheRestoredTipAndTheFieldFocused)
{
    const auto &c = GetParam();
    if (c.storedTip)
        p.settings.setDouble(*c.storedTip, keys::tipValue);
    Calculator &screen = show();

    EXPECT_TRUE(p.settings.boolForKey(keys::isWelcom));
    EXPECT_FLOAT_EQ(static_cast<float>(screen.sliderValue()), static_cast<float>(c.slider));
    EXPECT_EQ(screen.tipLabel(), QString::fromLatin1(c.tipLabel));
    EXPECT_EQ(screen.amount()->text(), QStringLiteral("$"));
    EXPECT_EQ(results(), allZero);
    EXPECT_TRUE(screen.amount()->isFocused());
    EXPECT_EQ(screen.persons(), 1);
    EXPECT_TRUE(screen.cardsShadowed());
    EXPECT_FLOAT_EQ(static_cast<float>(screen.sliderMaximum()), 0.3f);
    // The load is counted toward the review prompt two seconds later.
    p.mainQueue.advance(2.0);
    EXPECT_EQ(p.settings.integerForKey(keys::isRate), 1);
}

INSTANTIATE_TEST_SUITE_P(StoredTip, CalculatorSetUp,
    ::testing::Values(SetUpCase { "NothingStored", std::nullopt, 0.15, "Tip - 15%" },
        SetUpCase { "TwentyThree", 23.0, 0.23, "Tip - 23%" }),
    RowName {});

TEST_F(CalculatorTest, CardLookWaitsForTheEndOfTheSetUp)
{
    Calculator screen(p.services);
    screen.prepare();
    EXPECT_FALSE(screen.cardsShadowed());
    p.mainQueue.drain();
    EXPECT_TRUE(screen.cardsShadowed());
}

TEST_F(CalculatorTest, AfterHideKeyboardTheNextAppearanceLeavesTheFocusAlone)
{
    Calculator &screen = show();
    screen.hideKeyboard();
    EXPECT_TRUE(screen.isHideKeyboard());
    EXPECT_TRUE(screen.amount()->isFocused()) << "the focus goes after the current event";
    p.mainQueue.drain();
    EXPECT_FALSE(screen.amount()->isFocused());

    coverAndUncover();
    EXPECT_FALSE(screen.amount()->isFocused());
    EXPECT_FALSE(screen.isHideKeyboard());

    coverAndUncover();
    EXPECT_TRUE(screen.amount()->isFocused());
}

struct LimitCase
{
    const char *name;
    bool byHideKeyboard;
};

class CalculatorLimits : public CalculatorTest, public ::testing::WithParamInterface<LimitCase>
{
};

TEST_P(CalculatorLimits, TakeEffectOnTheNextAppearanceOrHideKeyboard)
{
    Calculator &screen = show();
    screen.moveTipSlider(0.25);
    strip->centre(11);
    ASSERT_EQ(screen.persons(), 12);

    p.settings.setInteger(20, keys::maxTip);
    p.settings.setInteger(10, keys::maxPerson);
    EXPECT_FLOAT_EQ(static_cast<float>(screen.sliderMaximum()), 0.3f);

    if (GetParam().byHideKeyboard)
        screen.hideKeyboard();
    else
        coverAndUncover();

    EXPECT_FLOAT_EQ(static_cast<float>(screen.sliderMaximum()), 0.2f);
    EXPECT_EQ(screen.numberOfItems(), 10);
    // The strip reloads with 10 items and the count follows its middle item;
    // the tip keeps 25 % until the slider or a stepper is used.
    EXPECT_EQ(screen.persons(), 10);
    EXPECT_EQ(screen.tipLabel(), QStringLiteral("Tip - 25%"));
}

INSTANTIATE_TEST_SUITE_P(Triggers, CalculatorLimits,
    ::testing::Values(LimitCase { "NextAppearance", false }, LimitCase { "HideKeyboard", true }), RowName {});

TEST_F(CalculatorTest, ClearFromABusyScreenStartsOverButKeepsTheStoredTip)
{
    Calculator &screen = show();
    type(QStringLiteral("100"));
    screen.moveTipSlider(0.2);
    strip->centre(4);
    screen.roundTotal(1);
    ASSERT_EQ(screen.persons(), 5);
    QSignalSpy slider(&screen, &Calculator::sliderSet);

    screen.clearAll();

    EXPECT_EQ(screen.tipLabel(), QStringLiteral("Tip - 15%"));
    ASSERT_EQ(slider.count(), 1);
    EXPECT_FLOAT_EQ(slider.at(0).at(0).toFloat(), 0.15f);
    EXPECT_TRUE(slider.at(0).at(1).toBool()) << "animated";
    EXPECT_EQ(screen.persons(), 1);
    EXPECT_EQ(screen.amount()->text(), QStringLiteral("$"));
    EXPECT_EQ(screen.amount()->cursor(), 1);
    EXPECT_EQ(results(), allZero);
    EXPECT_TRUE(screen.amount()->isFocused());
    EXPECT_EQ(screen.calculator().tipIncrement(), 0);
    EXPECT_EQ(p.settings.doubleForKey(keys::tipValue), 20.0);
}

TEST_F(CalculatorTest, OnlyTheUsersSliderMovesStoreTheTipAndTheyEndEditing)
{
    Calculator &screen = show();
    QSignalSpy slider(&screen, &Calculator::sliderSet);
    screen.moveTipSlider(0.237);
    EXPECT_EQ(screen.tipLabel(), QStringLiteral("Tip - 23%"));
    EXPECT_EQ(p.settings.doubleForKey(keys::tipValue), 23.0);
    EXPECT_FALSE(screen.amount()->isFocused());
    EXPECT_EQ(slider.count(), 0) << "the slider already stands where the user put it";
}

struct Rounding
{
    const char *name;
    bool pressDownWhileEmpty; // a press ignored on the empty field
    bool clearBetween; // Clear resets only the engine's memory
    const char *totalDown;
    const char *totalUp;
    const char *shareDown; // for two persons
    const char *shareUp;
};

class CalculatorRounding : public CalculatorTest, public ::testing::WithParamInterface<Rounding>
{
};

// The buttons pass the engine's memory moved by one, so "-" never rounds up
// whatever earlier presses, ignored presses or Clear left behind.
TEST_P(CalculatorRounding, MinusAlwaysRoundsDownAndPlusUp)
{
    const auto &c = GetParam();
    Calculator &screen = show();
    type(QStringLiteral("100"));
    for (int i = 0; i < 3; ++i)
        screen.roundTotal(1);
    ASSERT_EQ(screen.totalText(), QStringLiteral("$118.00"));
    if (c.clearBetween)
        screen.clearAll();
    else
        screen.amount()->clear();
    if (c.pressDownWhileEmpty)
        screen.roundTotal(-1);
    type(QStringLiteral("100"));

    screen.roundTotal(-1);
    EXPECT_EQ(screen.totalText(), QString::fromLatin1(c.totalDown));
    screen.roundTotal(1);
    EXPECT_EQ(screen.totalText(), QString::fromLatin1(c.totalUp));

    strip->centre(1);
    screen.roundShare(-1);
    EXPECT_EQ(screen.totalPerPersonText(), QString::fromLatin1(c.shareDown));
    screen.roundShare(1);
    EXPECT_EQ(screen.totalPerPersonText(), QString::fromLatin1(c.shareUp));
    EXPECT_FALSE(screen.amount()->isFocused()) << "a press ends editing";
}

INSTANTIATE_TEST_SUITE_P(History, CalculatorRounding,
    ::testing::Values(Rounding { "AfterPressesUp", false, false, "$117.00", "$118.00", "$58.00", "$59.00" },
        Rounding { "AfterClear", false, true, "$114.00", "$115.00", "$57.00", "$58.00" },
        Rounding { "AfterAnIgnoredPress", true, false, "$117.00", "$118.00", "$58.00", "$59.00" },
        Rounding { "AfterClearAndAnIgnoredPress", true, true, "$114.00", "$115.00", "$57.00", "$58.00" }),
    RowName {});

TEST_F(CalculatorTest, TheFieldsClearButtonKeepsTipAndPersons)
{
    Calculator &screen = show();
    type(QStringLiteral("80"));
    screen.moveTipSlider(0.2);
    strip->centre(3);
    EXPECT_FALSE(screen.amount()->clear());
    EXPECT_EQ(screen.amount()->text(), QStringLiteral("$"));
    EXPECT_EQ(results(), allZero);
    EXPECT_EQ(screen.tipLabel(), QStringLiteral("Tip - 20%"));
    EXPECT_EQ(screen.persons(), 4);
}

// Where the money locale writes its own digits, the results show them; the
// field keeps the ASCII digits the keypad wrote, whichever digits were typed.
TEST_F(CalculatorTest, ResultsShowTheMoneyLocalesDigitsAndTheFieldKeepsTheKeypads)
{
    const ScopedEnv egypt("LC_ALL", "ar_EG.UTF-8");
    Calculator &screen = show();
    type(QString::fromUtf8("٤٢"));
    EXPECT_TRUE(screen.amount()->text().endsWith(QStringLiteral("42"))) << screen.amount()->text().toStdString();
    // The percentage too, with the Arabic percent sign and its letter mark (U+061C).
    EXPECT_EQ(screen.tipLabel(), QString::fromUtf8("Tip - ١٥٪\u061C"));
    // 42 and 15 %: a total of 48.30.
    EXPECT_TRUE(screen.totalText().contains(QString::fromUtf8("٤٨"))) << screen.totalText().toStdString();
    EXPECT_TRUE(screen.totalText().contains(QString::fromUtf8("٣٠"))) << screen.totalText().toStdString();
    for (const QString &result : results())
        EXPECT_FALSE(result.contains(QRegularExpression(QStringLiteral("[0-9]")))) << result.toStdString();
}

// Every number the screen shows is written like the results, in the money
// locale's digits, and a percentage in its percent form: the tip label, the
// slider's maximum and the person strip's numbers, with the English words.
struct NumbersCase
{
    const char *name;
    const char *locale;
    const char *tipLabel;
    const char *sliderMaximum;
    const char *firstPerson;
    const char *twelfthPerson;
};

class HomeNumbers : public CalculatorTest, public ::testing::WithParamInterface<NumbersCase>
{
};

TEST_P(HomeNumbers, FollowTheMoneyLocale)
{
    const NumbersCase &c = GetParam();
    const ScopedEnv locale("LC_ALL", c.locale);
    p.settings.setInteger(25, keys::maxTip);
    Calculator &screen = show();
    EXPECT_EQ(screen.tipLabel(), QString::fromUtf8(c.tipLabel));
    EXPECT_EQ(screen.sliderMaximumText(), QString::fromUtf8(c.sliderMaximum));
    EXPECT_EQ(screen.personText(0), QString::fromUtf8(c.firstPerson));
    EXPECT_EQ(screen.personText(11), QString::fromUtf8(c.twelfthPerson));
}

INSTANTIATE_TEST_SUITE_P(Locales, HomeNumbers,
    ::testing::Values(
        // Arabic-Indic digits; the Arabic percent sign U+066A and a letter mark U+061C.
        NumbersCase { "Egypt", "ar_EG.UTF-8", "Tip - ١٥٪\u061C", "٢٥٪\u061C", "١", "١٢" },
        // A no-break space before the sign.
        NumbersCase { "Germany", "de_DE.UTF-8", "Tip - 15\u00A0%", "25\u00A0%", "1", "12" },
        NumbersCase { "UnitedStates", "en_US.UTF-8", "Tip - 15%", "25%", "1", "12" }),
    RowName {});

struct PermissionCase
{
    const char *name;
    bool granted;
    const char *event;
};

class CalculatorPermission : public CalculatorTest, public ::testing::WithParamInterface<PermissionCase>
{
};

TEST_P(CalculatorPermission, EveryAppearanceLogsOneEvent)
{
    const auto &c = GetParam();
    show();
    coverAndUncover();
    ASSERT_EQ(p.userNotifications.pendingAnswers.size(), 2u);
    p.userNotifications.answer(c.granted);
    EXPECT_TRUE(p.appServices.events.isEmpty()) << "handled on the main queue";
    p.mainQueue.drain();
    EXPECT_EQ(p.appServices.events, QStringList({ QString::fromLatin1(c.event), QString::fromLatin1(c.event) }));
}

INSTANTIATE_TEST_SUITE_P(Answers, CalculatorPermission,
    ::testing::Values(PermissionCase { "Granted", true, "notification_allow" },
        PermissionCase { "Refused", false, "notification_not_allow" }),
    RowName {});

struct HomeThemeCase
{
    const char *name;
    std::int64_t index;
    // "btnColor"; none: never stored.
    std::optional<std::string> accent;
    bool themed;
    // The cards and the slider's track once painted; unused on the plain look.
    QColor accentColor;
};

class CalculatorTheme : public CalculatorTest, public ::testing::WithParamInterface<HomeThemeCase>
{
protected:
    // The plain look stored without an accent, so a row can leave it out.
    void SetUp() override
    {
        p.settings.setInteger(0, keys::bgColor);
        seedLaunchDefaults(p.settings);
    }
};

// Coming back to the screen repaints it: the controls at once, the
// background, cards and slider track a turn later on a theme; the strip
// reloads with white or dark numbers.
TEST_P(CalculatorTheme, RepaintsWhenItAppearsAgain)
{
    const auto &c = GetParam();
    Calculator &screen = show();
    ASSERT_FALSE(screen.look()->isThemed());
    if (c.accent)
        p.settings.setValue(*c.accent, keys::btnColor);
    p.settings.setInteger(c.index, keys::bgColor);
    QSignalSpy reloads(&screen, &Calculator::carouselReloaded);

    screen.pageShowing();
    const ThemeLook &look = *screen.look();
    EXPECT_EQ(look.label().semantic, !c.themed) << "the controls are recoloured at once";
    EXPECT_EQ(look.stepperDecrementImage().isEmpty(), !c.themed);
    EXPECT_FALSE(look.isThemed()) << "the surfaces wait for the next turn";
    EXPECT_EQ(reloads.count(), c.themed ? 0 : 1);

    p.mainQueue.drain();
    EXPECT_EQ(look.isThemed(), c.themed);
    EXPECT_EQ(reloads.count(), 1);
    EXPECT_EQ(screen.isThemed(), c.themed) << "the strip's numbers";
    if (c.themed) {
        EXPECT_EQ(look.cards().color.rgb(), c.accentColor.rgb());
        EXPECT_NEAR(look.cards().color.alphaF(), 0.3, 0.001);
        EXPECT_EQ(look.sliderTrack().color.rgb(), c.accentColor.rgb());
        EXPECT_NEAR(look.sliderTrack().color.alphaF(), 0.8, 0.001);
    } else {
        EXPECT_TRUE(look.cards().semantic);
        EXPECT_TRUE(look.sliderTrack().semantic);
    }
}

INSTANTIATE_TEST_SUITE_P(StoredThemes, CalculatorTheme,
    ::testing::Values(HomeThemeCase { "plainLook", 0, "white", false, {} },
        HomeThemeCase { "oceanBlue", 1, "2E3192", true, QColor(0x2E, 0x31, 0x92) },
        HomeThemeCase { "argon", 23, "03001e", true, QColor(0x03, 0x00, 0x1E) },
        // "FFFFF" stands in for the missing accent: gray.
        HomeThemeCase { "missingAccent", 5, std::nullopt, true, QColor(128, 128, 128) },
        HomeThemeCase { "pastTheCatalogue", 24, "white", false, {} }),
    RowName {});

TEST_F(CalculatorTest, TheThemeQuickActionAsksForTheThemePage)
{
    Calculator &screen = show();
    QSignalSpy wanted(&screen, &Calculator::themePageRequested);
    screen.handleQuickAction(QStringLiteral("theme"));
    EXPECT_EQ(wanted.count(), 1);
}

TEST_F(CalculatorTest, OtherQuickActionsDoNothing)
{
    int composed = 0;
    p.services.composeFeedbackMail = [&composed] { ++composed; };
    Calculator &screen = show();
    QSignalSpy wanted(&screen, &Calculator::themePageRequested);
    QSignalSpy menu(&screen, &Calculator::menuRequested);
    for (const QString &type : { QStringLiteral("remove"), QStringLiteral("Theme"), QString() })
        screen.handleQuickAction(type);
    EXPECT_EQ(wanted.count(), 0);
    EXPECT_EQ(menu.count(), 0);
    EXPECT_EQ(composed, 0);
    EXPECT_TRUE(p.presenter.alerts.empty());
}

TEST_F(CalculatorTest, TheBugsQuickActionComposesTheFeedbackMail)
{
    int composed = 0;
    p.services.composeFeedbackMail = [&composed] { ++composed; };
    Calculator &screen = show();
    screen.handleQuickAction(QStringLiteral("bugs"));
    EXPECT_EQ(composed, 1);
}

TEST_F(CalculatorTest, AQuickActionBeforeTheFirstAppearanceIsNotSeen)
{
    int composed = 0;
    p.services.composeFeedbackMail = [&composed] { ++composed; };
    Calculator screen(p.services);
    screen.prepare();
    screen.pageShowing();
    QSignalSpy wanted(&screen, &Calculator::themePageRequested);
    screen.handleQuickAction(QStringLiteral("theme"));
    screen.handleQuickAction(QStringLiteral("bugs"));
    EXPECT_EQ(wanted.count(), 0);
    EXPECT_EQ(composed, 0);
}

TEST_F(CalculatorTest, TheMenuButtonAsksForTheSideMenu)
{
    Calculator &screen = show();
    QSignalSpy menu(&screen, &Calculator::menuRequested);
    screen.openMenu();
    EXPECT_EQ(menu.count(), 1);
}

TEST_F(CalculatorTest, SplitPersonSplitsTheBillRowPlusOneWays)
{
    Calculator &screen = show();
    type(QStringLiteral("90"));
    EXPECT_EQ(screen.persons(), 1);
    screen.splitPerson(2);
    EXPECT_EQ(screen.persons(), 3);
    EXPECT_EQ(screen.totalPerPersonText(), QStringLiteral("$34.50"));
}

TEST_F(CalculatorTest, ShareHandsTheReceiptToTheShareSheetOnceSomethingIsTyped)
{
    Calculator &screen = show();
    screen.shareReceipt();
    EXPECT_TRUE(p.presenter.shares.empty());

    type(QStringLiteral("100"));
    strip->centre(2);
    const QRectF button(340, 8, 40, 40);
    screen.shareReceipt(button);
    ASSERT_EQ(p.presenter.shares.size(), 1u);
    EXPECT_EQ(p.presenter.shares[0].content.anchor, button);
    const QString text = p.presenter.shares[0].content.text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Receipt | "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nSubtotal: $100\nTip - 15%: 15.0\nTotal: $115.00\nPeople: 3.0\n"
                                             "You Pay: $38.33\n\n")))
        << text.toStdString();
    // A saved copy is offered under the receipt's own date, written so that the files sort by it.
    const QString fileName = p.presenter.shares[0].content.fileName;
    ASSERT_TRUE(fileName.startsWith(QStringLiteral("Receipt "))) << fileName.toStdString();
    const QDate day = QDate::fromString(fileName.mid(8), Qt::ISODate);
    ASSERT_TRUE(day.isValid()) << fileName.toStdString();
    EXPECT_EQ(fileName.mid(8).size(), 10);
    EXPECT_EQ(text.section(u'\n', 0, 0),
        QStringLiteral("Receipt | ")
            + QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM d, yyyy")));
}

// Answers the receipt's file name in Arabic, as the Arabic catalogue does.
class ArabicReceiptName : public QTranslator
{
public:
    [[nodiscard]] bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArrayView(context) == "corvella::Calculator" && QByteArrayView(source) == "Receipt %1")
            return QString::fromUtf8("إيصال %1");
        return {};
    }
};

// The visual order, left to right, in which a line of the given base
// direction shows `text` (as the Unicode bidirectional algorithm lays it out),
// without its invisible marks.
QString shownOrder(const QString &text, bool rightToLeft)
{
    UErrorCode status = U_ZERO_ERROR;
    UBiDi *bidi = ubidi_open();
    const std::u16string units(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size()));
    ubidi_setPara(
        bidi, units.data(), static_cast<int32_t>(units.size()), rightToLeft ? UBIDI_RTL : UBIDI_LTR, nullptr, &status);
    std::u16string shown(units.size(), u'\0');
    const int32_t length = ubidi_writeReordered(
        bidi, shown.data(), static_cast<int32_t>(shown.size()), UBIDI_REMOVE_BIDI_CONTROLS, &status);
    ubidi_close(bidi);
    if (U_FAILURE(status))
        return {};
    return QString::fromUtf16(shown.data(), length);
}

// In Arabic the name reads from the right: its date and ".txt" must still
// stand together, "2026-12-16.txt", not "txt.2026-12-16", in the save
// dialog's field and in a file manager. The saved name still begins with
// its word and ends in ".txt".
TEST_F(CalculatorTest, AnArabicReceiptNameKeepsItsDateAndExtensionTogether)
{
    ArabicReceiptName arabic;
    QCoreApplication::installTranslator(&arabic);
    Calculator &screen = show();
    type(QStringLiteral("100"));
    screen.shareReceipt();
    QCoreApplication::removeTranslator(&arabic);
    ASSERT_EQ(p.presenter.shares.size(), 1u);
    const QString name = p.presenter.shares[0].content.fileName;
    const QString date = name.right(10);
    ASSERT_TRUE(QDate::fromString(date, Qt::ISODate).isValid()) << name.toStdString();
    // The word, a space, a left-to-right mark, the date.
    EXPECT_EQ(name, QString::fromUtf8("إيصال \u200E") + date);
    // Shown right to left: the date and extension on the left, the word
    // (its letters in visual order, last letter leftmost) on the right.
    EXPECT_EQ(shownOrder(name + QStringLiteral(".txt"), true), date + QString::fromUtf8(".txt لاصيإ"));
}

} // namespace
} // namespace corvella::testing
