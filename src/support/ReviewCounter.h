#pragma once

namespace corvella {

class SettingsStore;

// What one counted load of the home screen asks for.
enum class ReviewCounterStep { Wait, AskForReview };

// Counts one load of the home screen toward the review prompt under "isRate":
// the stored count plus one is written back; at the threshold (5) the counter
// restarts at 1 and the caller should ask for a review. Restarting at 1, not 0,
// is why later prompts come every 4th load (9th, 13th, ...). The caller runs
// this after its delay (support::reviewCountDelaySeconds).
[[nodiscard]] ReviewCounterStep countReviewPromptLoad(SettingsStore &store);

} // namespace corvella
