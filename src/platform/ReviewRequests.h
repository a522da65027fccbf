#pragma once

namespace corvella {

struct PlatformServices;

// 0.3 s from now, asks the review prompt, when a window is in front.
void askForReview(const PlatformServices &services);
// 2.0 s from now, counts a home-screen load ("isRate") and asks for a review
// when the count reaches its threshold.
void scheduleReviewPrompt(const PlatformServices &services);

} // namespace corvella
