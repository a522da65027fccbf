/*
 * Pins down the counter that decides on which loads to ask for a review. The count lives in a
 * SettingsStore under keys::isRate, and countReviewPromptLoad both updates it and returns the step
 * to take. One test follows a single store through many loads; the other starts from a chosen
 * stored count and makes one call.
 */
#include "support/ReviewCounter.h"
#include "common/RowName.h"
#include "core/MemorySettingsBackend.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace corvella {
namespace {

SettingsStore emptyStore()
{
    return SettingsStore(std::make_shared<MemorySettingsBackend>());
}

TEST(ReviewCounter, AsksOnTheFifthLoadThenEveryFourth)
{
    SettingsStore store = emptyStore();
    std::vector<int> askedOn;
    // Loads 1 to 4 store 1 to 4, and load 5 asks and stores 1. That 1 already counts towards the
    // next round, so loads 6 to 8 store 2 to 4 and load 9 asks.
    for (int load = 1; load <= 21; ++load) {
        if (countReviewPromptLoad(store) == ReviewCounterStep::AskForReview)
            askedOn.push_back(load);
        if (load == 4) {
            EXPECT_EQ(store.integerForKey(keys::isRate), 4);
        }
    }
    EXPECT_EQ(askedOn, (std::vector<int> { 5, 9, 13, 17, 21 }));
    EXPECT_EQ(store.integerForKey(keys::isRate), 1);
}

struct CounterCase
{
    const char *name;
    std::int64_t stored;
    ReviewCounterStep step;
    std::int64_t storedAfter;
};

class ReviewCounterFrom : public ::testing::TestWithParam<CounterCase>
{
};

TEST_P(ReviewCounterFrom, CountsOneLoad)
{
    const auto &c = GetParam();
    SettingsStore store = emptyStore();
    store.setInteger(c.stored, keys::isRate);
    EXPECT_EQ(countReviewPromptLoad(store), c.step);
    EXPECT_EQ(store.integerForKey(keys::isRate), c.storedAfter);
}

// The largest 64-bit count leaves no room for adding one, so it must ask and restart at 1 without
// overflowing.
INSTANTIATE_TEST_SUITE_P(StoredCounts, ReviewCounterFrom,
    ::testing::Values(CounterCase { "OneShortOfTheThreshold", 3, ReviewCounterStep::Wait, 4 },
        CounterCase { "ReachesTheThreshold", 4, ReviewCounterStep::AskForReview, 1 },
        CounterCase { "AlreadyPastTheThreshold", 9, ReviewCounterStep::AskForReview, 1 },
        CounterCase { "NegativeCountKeepsCounting", -2, ReviewCounterStep::Wait, -1 },
        CounterCase { "LargestCountDoesNotOverflow", std::numeric_limits<std::int64_t>::max(),
            ReviewCounterStep::AskForReview, 1 }),
    testing::RowName {});

} // namespace
} // namespace corvella
