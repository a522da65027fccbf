#pragma once

#include <cstdint>

namespace corvella::support {

// Device model names: the identifiers that mark a simulator, the variable that
// then names the simulated device, and the texts of the simulator answer.
inline constexpr const char *simulatorIdentifiers[] = {"i386", "x86_64", "arm64"};
inline constexpr auto simulatorModelVariable = "SIMULATOR_MODEL_IDENTIFIER";
inline constexpr auto simulatorPrefix = "Simulator ";
inline constexpr auto simulatorFallbackIdentifier = "iOS";

// The review prompt: loads counted before the prompt is asked for, the value
// the counter restarts from (1, so later prompts come every 4th load), and the
// delays the app shell waits before counting and before asking.
inline constexpr std::int64_t reviewPromptThreshold = 5;
inline constexpr std::int64_t reviewCounterRestart = 1;
inline constexpr double reviewCountDelaySeconds = 2.0;
inline constexpr double askForReviewDelaySeconds = 0.3;

} // namespace corvella::support
