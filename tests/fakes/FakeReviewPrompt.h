/*
 * Counts the review requests and does nothing else with them.
 */
#pragma once

#include "platform/ReviewPrompt.h"

namespace corvella::testing {

class FakeReviewPrompt final : public ReviewPrompt
{
public:
    void requestReview() override { ++requests; }

    int requests = 0;
};

} // namespace corvella::testing
