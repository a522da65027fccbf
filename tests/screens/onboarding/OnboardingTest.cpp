/*
 * Tests the onboarding logic without a view: page stepping, swipes, tracking of the page under the
 * centre, and the delayed finish. The fixture plays the pager's part, answering each scroll
 * request at once with the matching offset. Time and posted work advance only through the manual
 * queue, so delays are exact and need no waiting. The usual order is load(), then a tap, swipe or
 * scroll, then a drain or a clock advance, then the checks.
 */
#include "screens/onboarding/Onboarding.h"

#include "common/RowName.h"
#include "core/MemorySettingsBackend.h"
#include "core/SettingsStore.h"
#include "fakes/ManualMainQueue.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace corvella::testing {
namespace {

constexpr double pageWidth = 390;
constexpr double pageHeight = 460;

// Compared character by character: the last title ends in a no-break space, and the line breaks in
// the descriptions below count too.
const std::vector<QString> expectedTitles {
    QStringLiteral("No more stressful bill-splitting"),
    QStringLiteral("Round off to the nearest dollar"),
    QStringLiteral("Personalize app to your taste"),
    QStringLiteral("Support us to grow") + QChar(0x00A0),
};
const std::vector<QString> expectedDescriptions {
    QStringLiteral("Simplifies dining out with friends by handling tip\ncalculation and bill splitting."),
    QStringLiteral("Equally splits bills, even when the amount isn't\ndivisible, by rounding."),
    QStringLiteral("Customize the app to reflect your unique style by\nselecting from a variety of themed color "
                   "schemes."),
    QStringLiteral("Your review fuels our progress Rate us on the\nApp Store"),
};

// The onboarding screen with a pager that scrolls at once to where it is
// asked to, as the view does once its animation ends.
class OnboardingFlow : public ::testing::Test
{
protected:
    OnboardingFlow()
        : settings(std::make_shared<MemorySettingsBackend>())
        , onboarding(std::make_unique<Onboarding>(
              Onboarding::Services { queue, settings, [this] { reviewRequests.push_back(queue.now().count()); } }))
    {
        QObject::connect(onboarding.get(), &Onboarding::finished, onboarding.get(),
            [this] { finishTimes.push_back(queue.now().count()); });
        // Closes the loop: a request for page 2 comes straight back as a pager offset of 780. The
        // flag that comes with the request is ignored.
        QObject::connect(onboarding.get(), &Onboarding::scrollToPageRequested, onboarding.get(),
            [this](int page, bool) { scrollTo(page * pageWidth); });
    }

    // Loads and lays out the screen as the window does.
    void load()
    {
        onboarding->prepare();
        onboarding->setViewportSize(pageWidth, pageHeight);
        // The layout is queued work; scroll offsets are ignored until it has run, so this comes
        // before scrollTo().
        queue.drain();
        scrollTo(0);
    }

    void scrollTo(double contentX) { onboarding->pagerScrolled(contentX, 0); }

    void expectPage(int page) const
    {
        const auto index = static_cast<std::size_t>(page);
        EXPECT_EQ(onboarding->scrollIndex(), page);
        EXPECT_EQ(onboarding->currentPage(), page);
        EXPECT_EQ(onboarding->pageTitle(), expectedTitles.at(index));
        EXPECT_EQ(onboarding->pageDescription(), expectedDescriptions.at(index));
    }

    // The queue, settings and both lists are declared before the onboarding object, so they exist
    // before its callbacks can run and outlive it.
    ManualMainQueue queue;
    SettingsStore settings;
    std::vector<double> reviewRequests;
    std::vector<double> finishTimes;
    std::unique_ptr<Onboarding> onboarding;
};

TEST_F(OnboardingFlow, FreshStartShowsFourPagesFromTheFirst)
{
    load();
    EXPECT_EQ(onboarding->pageCount(), 4);
    EXPECT_EQ(onboarding->images(), (QStringList { "1", "2", "3", "4" }));
    expectPage(0);
    EXPECT_TRUE(onboarding->buttonEnabled());
    EXPECT_FALSE(onboarding->indicatorAnimating());
}

TEST_F(OnboardingFlow, ButtonStepsThroughThePagesAndTheFourthTapFinishes)
{
    load();
    for (int page = 1; page < 4; ++page) {
        // The argument tells which sender was tapped; 1 is the Next button, and other values
        // finish at once.
        onboarding->buttonTapped(1);
        queue.drain();
        expectPage(page);
        EXPECT_TRUE(onboarding->buttonEnabled());
    }
    EXPECT_TRUE(reviewRequests.empty());
    // On the last page there is nowhere to go on to, so the same tap finishes and the page stays
    // at 3.
    onboarding->buttonTapped(1);
    EXPECT_FALSE(onboarding->buttonEnabled());
    expectPage(3);
}

TEST_F(OnboardingFlow, ButtonGoesOnFromWherePagerWasSwiped)
{
    load();
    scrollTo(2 * pageWidth);
    expectPage(2);
    onboarding->buttonTapped(1);
    queue.drain();
    expectPage(3);
}

TEST_F(OnboardingFlow, ArrowKeysSwipeOnePageWithinTheEnds)
{
    load();
    onboarding->swipe(-1);
    expectPage(0);
    onboarding->swipe(1);
    expectPage(1);
    onboarding->swipe(1);
    // From page 1 the three swipes give 2, 3 and again 3.
    onboarding->swipe(1);
    onboarding->swipe(1);
    expectPage(3);
    onboarding->swipe(-1);
    expectPage(2);
}

TEST_F(OnboardingFlow, ArrowKeysPressedDuringAScrollCountFromWhereItIsGoing)
{
    load();
    // Removes the fixture's instant pager, so that a scroll can be caught half way.
    QObject::disconnect(onboarding.get(), &Onboarding::scrollToPageRequested, nullptr, nullptr);
    std::vector<int> requested;
    QObject::connect(onboarding.get(), &Onboarding::scrollToPageRequested, onboarding.get(),
        [&](int page, bool) { requested.push_back(page); });
    onboarding->swipe(1);
    onboarding->swipe(1);
    // The offset is 117 and the centre 312, still inside the first picture, which ends at 390. The
    // next swipe must nevertheless go to 3, counting from the requested page 2.
    scrollTo(0.3 * pageWidth); // still under way: page 1 covers the centre
    onboarding->swipe(1);
    EXPECT_EQ(requested, (std::vector<int> { 1, 2, 3 }));
    scrollTo(3 * pageWidth);
    onboarding->swipe(-1);
    EXPECT_EQ(requested.back(), 2);
}

TEST_F(OnboardingFlow, UntilThePagerIsLaidOutTheIndexAdvancesButNothingScrolls)
{
    onboarding->prepare(); // layout not yet set up
    scrollTo(2 * pageWidth);
    // The offset of page 2 was reported before the layout, so it has no effect.
    EXPECT_EQ(onboarding->scrollIndex(), 0);
    int scrolls = 0;
    QObject::connect(
        onboarding.get(), &Onboarding::scrollToPageRequested, onboarding.get(), [&](int, bool) { ++scrolls; });
    onboarding->buttonTapped(1);
    queue.drain(); // runs the layout, then the scroll sees no viewport size
    EXPECT_EQ(onboarding->scrollIndex(), 1);
    EXPECT_EQ(scrolls, 0);
    // The texts follow the pager, which never moved, although the index has gone on to 1.
    EXPECT_EQ(onboarding->pageTitle(), expectedTitles.at(0));
}

// --- Page tracking by the picture under the centre -----------------------------

struct CentreRow
{
    const char *name;
    double contentX;
    int page; // -1: the texts stay on the page shown before
};

// GoogleTest finds this through the argument's namespace and prints the case name in failures
// instead of raw bytes.
void PrintTo(const CentreRow &row, std::ostream *out)
{
    *out << row.name;
}

class PageTracking : public OnboardingFlow, public ::testing::WithParamInterface<CentreRow>
{
};

TEST_P(PageTracking, PictureUnderTheCentreDecides)
{
    load();
    scrollTo(pageWidth); // start on page 2
    const CentreRow &row = GetParam();
    scrollTo(row.contentX);
    // For -1 the start page is expected to remain, which is index 1.
    expectPage(row.page < 0 ? 1 : row.page);
}

// The centre is the offset plus 195, and each picture is 390 wide. At 0.49 it lies at 386.1, in
// the first picture; at 0.5 it is exactly 390, which belongs to the second. Pulled to -0.6 it is
// -39, and at 3.5 it is 1560, the end of the fourth picture; neither is on a picture.
INSTANTIATE_TEST_SUITE_P(HalfDoneChanges, PageTracking,
    ::testing::Values(CentreRow { "FirstPictureStillCoversTheCentre", 0.49 * pageWidth, 0 },
        CentreRow { "CentreOnTheEdgeBelongsToTheNext", 0.5 * pageWidth, 1 },
        CentreRow { "ThirdPictureCoversTheCentre", 1.6 * pageWidth, 2 }, CentreRow { "LastPicture", 3 * pageWidth, 3 },
        CentreRow { "PulledBeyondTheFirst", -0.6 * pageWidth, -1 },
        CentreRow { "PulledBeyondTheLast", 3.5 * pageWidth, -1 }),
    RowName {});

// --- Finishing ------------------------------------------------------------------

TEST_F(OnboardingFlow, FinishAsksForReviewAndMovesOnAfterTwoAndAHalfSeconds)
{
    load();
    scrollTo(3 * pageWidth);
    // Moves the clock off zero, so that a delay counted from the tap differs from one counted from
    // the start.
    queue.advance(10.0);
    const double tappedAt = queue.now().count();
    onboarding->buttonTapped(1);

    EXPECT_EQ(onboarding->buttonTitle(), QString());
    EXPECT_DOUBLE_EQ(onboarding->buttonAlpha(), 0.5);
    EXPECT_FALSE(onboarding->buttonEnabled());
    EXPECT_TRUE(onboarding->indicatorAnimating());
    // The callback runs within the tap itself, with no time added by this class.
    EXPECT_EQ(reviewRequests, std::vector<double> { tappedAt }) << "the review request waits its own 0.3 s";

    onboarding->buttonTapped(1); // a disabled button: ignored
    // Stops just short of the 2.5 seconds; the 0.01 further down completes them. The flag and the
    // signal must both wait for that moment.
    queue.advance(2.49);
    EXPECT_FALSE(settings.boolForKey("isIntro"));
    EXPECT_TRUE(finishTimes.empty());
    queue.advance(0.01);
    EXPECT_TRUE(settings.boolForKey("isIntro"));
    EXPECT_EQ(finishTimes, std::vector<double> { tappedAt + 2.5 });
    // Leaves time for a second finish, had the ignored tap queued one.
    queue.advance(10.0);
    EXPECT_EQ(finishTimes.size(), 1U);
    EXPECT_EQ(reviewRequests.size(), 1U);
}

TEST_F(OnboardingFlow, AnySenderButTheNextButtonFinishesOnAnyPage)
{
    load();
    onboarding->buttonTapped(0);
    EXPECT_FALSE(onboarding->buttonEnabled());
    // Finishing from the first page does not move the pager.
    EXPECT_EQ(onboarding->scrollIndex(), 0);
    queue.advance(2.5);
    EXPECT_EQ(finishTimes.size(), 1U);
}

TEST_F(OnboardingFlow, ScreenReplacedBeforeTheFinishStepRunsNothing)
{
    load();
    onboarding->buttonTapped(2);
    // Destroyed with the finish step still queued. When its time comes, it must neither set the
    // flag nor send the signal.
    onboarding.reset();
    queue.advance(5.0);
    EXPECT_TRUE(finishTimes.empty());
    EXPECT_FALSE(settings.boolForKey("isIntro"));
}

} // namespace
} // namespace corvella::testing
