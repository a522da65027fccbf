/*
 * Tests the limit on review prompts with settings held in memory and a clock moved by hand. Asking
 * mayShow uses nothing up; a showing counts once recordShown is called.
 */
#include "platform/ReviewQuota.h"
#include "core/MemorySettingsBackend.h"
#include "core/SettingsStore.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

using namespace std::chrono_literals;

class ReviewQuotaTest : public ::testing::Test
{
protected:
    SettingsStore settings { std::make_shared<MemorySettingsBackend>() };
    std::chrono::system_clock::time_point now { std::chrono::sys_days { std::chrono::year { 2026 } / 1 / 1 } };
    // The lambda reads the member now on each call, so assigning to it moves the quota's time.
    ReviewQuota quota { settings, [this] { return now; } };

    int showAllowed(int attempts, std::chrono::hours apart)
    {
        int shown = 0;
        for (int i = 0; i < attempts; ++i, now += apart)
            if (quota.mayShow()) {
                quota.recordShown();
                ++shown;
            }
        return shown;
    }
};

TEST_F(ReviewQuotaTest, AtMostThreeTimesInAnyYear)
{
    // Ten daily tries: days 0, 1 and 2 are shown, the other seven refused.
    EXPECT_EQ(showAllowed(10, 24h), 3);
    // The first showing leaves the window 365 days after it was made.
    now = std::chrono::sys_days { std::chrono::year { 2026 } / 1 / 1 } + ReviewQuota::window - 1s;
    EXPECT_FALSE(quota.mayShow());
    // At exactly the window's length the first showing no longer counts, which leaves two.
    now += 1s;
    EXPECT_TRUE(quota.mayShow());
}

TEST_F(ReviewQuotaTest, NeverAgainOnceRated)
{
    quota.recordShown();
    quota.recordRated();
    now += ReviewQuota::window * 2;
    EXPECT_FALSE(quota.mayShow());
}

TEST_F(ReviewQuotaTest, ADamagedRecordErrsOnTheQuietSide)
{
    settings.setValue("12,abc,", ReviewQuota::shownKey);
    EXPECT_TRUE(quota.mayShow()) << "one unreadable entry counts as one showing now";
    // The damaged entry counts as one, so two more reach the limit of three.
    quota.recordShown();
    quota.recordShown();
    EXPECT_FALSE(quota.mayShow());
}

} // namespace
} // namespace corvella::testing
