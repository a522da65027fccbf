/*
 * Checks when a review prompt is requested, on a fake platform whose queue is advanced by hand.
 * One path asks after 0.3 s if the window is shown and the application active; the other first
 * counts loads in the settings and asks on some of them. The number of requests is read just
 * before and just after each delay.
 */
#include "platform/ReviewRequests.h"
#include "core/SettingsKeys.h"
#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvella::testing {
namespace {

class ReviewRequestsTest : public ::testing::Test
{
protected:
    FakePlatform platform;
};

TEST_F(ReviewRequestsTest, AsksForAReviewOnlyAfterItsDelayAndOnlyWithAWindowInFront)
{
    askForReview(platform.services);
    platform.mainQueue.advance(0.29);
    EXPECT_EQ(platform.reviewPrompt.requests, 0);
    platform.mainQueue.advance(0.01);
    EXPECT_EQ(platform.reviewPrompt.requests, 1);

    FakePlatform hidden;
    hidden.window.setShown(false);
    askForReview(hidden.services);
    hidden.mainQueue.advance(1.0);
    EXPECT_EQ(hidden.reviewPrompt.requests, 0);
}

// Shown is not enough: a minimised window, or another application in front,
// is no foreground-active scene, and the request stops there.
TEST_F(ReviewRequestsTest, AsksForNoReviewWhileTheApplicationIsNotActive)
{
    platform.window.setApplicationActive(false);
    askForReview(platform.services);
    platform.mainQueue.advance(1.0);
    EXPECT_EQ(platform.reviewPrompt.requests, 0);

    // The refused request is dropped and not kept for later: after this, only the new call adds a
    // prompt.
    platform.window.setApplicationActive(true);
    askForReview(platform.services);
    platform.mainQueue.advance(1.0);
    EXPECT_EQ(platform.reviewPrompt.requests, 1);
}

TEST_F(ReviewRequestsTest, CountsLoadsAndAsksOnTheFifthThenEveryFourth)
{
    std::vector<int> askedAt;
    for (int load = 1; load <= 17; ++load) {
        const int before = platform.reviewPrompt.requests;
        scheduleReviewPrompt(platform.services);
        platform.mainQueue.advance(2.29);
        EXPECT_EQ(platform.reviewPrompt.requests, before) << "load " << load << " asked before 2.3 s";
        // Steps past 2.3 s and not exactly onto it, so rounding in the added delays cannot decide
        // the result.
        platform.mainQueue.advance(0.02);
        if (platform.reviewPrompt.requests > before)
            askedAt.push_back(load);
    }
    EXPECT_EQ(askedAt, (std::vector<int> { 5, 9, 13, 17 }));
    // Right after the prompt on load 17 the counter reads 1, not 0, which fits a first gap of five
    // loads and later gaps of four.
    EXPECT_EQ(platform.settings.integerForKey(keys::isRate), 1);
}

TEST_F(ReviewRequestsTest, ALoadNotYetCountedWhenTheAppEndsLeavesTheCounter)
{
    platform.settings.setInteger(4, keys::isRate);
    scheduleReviewPrompt(platform.services);
    platform.mainQueue.advance(1.99);
    EXPECT_EQ(platform.settings.integerForKey(keys::isRate), 4);
}

} // namespace
} // namespace corvella::testing
