#pragma once

#include <cstdint>

namespace corvella::support {

// The review prompt: loads counted before the prompt is asked for, the value
// the counter restarts from (1, so later prompts come every 4th load), and the
// delays the app shell waits before counting and before asking.
inline constexpr std::int64_t reviewPromptThreshold = 5;
inline constexpr std::int64_t reviewCounterRestart = 1;
inline constexpr double reviewCountDelaySeconds = 2.0;
inline constexpr double askForReviewDelaySeconds = 0.3;

} // namespace corvella::support
