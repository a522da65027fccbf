#pragma once

namespace corvella {

// Invites the user to rate the app. Whether anything is shown is the
// prompt's own decision (it keeps a quota), so callers record nothing.
class ReviewPrompt
{
public:
    virtual ~ReviewPrompt() = default;

    virtual void requestReview() = 0;
};

} // namespace corvella
