#include "support/ReviewCounter.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "support/SupportConstants.h"

#include <cstdint>
#include <limits>

namespace corvella {

ReviewCounterStep countReviewPromptLoad(SettingsStore &store)
{
    const std::int64_t stored = store.integerForKey(keys::isRate);
    // A corrupt count at the top of the range still counts as "enough" rather
    // than overflowing.
    const std::int64_t count = stored == std::numeric_limits<std::int64_t>::max() ? stored : stored + 1;
    store.setInteger(count, keys::isRate);
    if (count < support::reviewPromptThreshold)
        return ReviewCounterStep::Wait;
    store.setInteger(support::reviewCounterRestart, keys::isRate);
    return ReviewCounterStep::AskForReview;
}

} // namespace corvella
