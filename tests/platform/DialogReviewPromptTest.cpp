/*
 * Drives the review dialog's logic without a window, through request, rate and decline, and checks
 * after each step whether it shows, what the fake opener received and how much of the quota is
 * left.
 */
#include "platform/qt/DialogReviewPrompt.h"
#include "core/MemorySettingsBackend.h"
#include "core/SettingsStore.h"
#include "fakes/FakeUrlOpener.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

class DialogReviewPromptTest : public ::testing::Test
{
protected:
    // Members are built in the order declared, so the settings and the opener must stand before
    // the prompt that is constructed from them.
    SettingsStore settings { std::make_shared<MemorySettingsBackend>() };
    FakeUrlOpener opener;
    const QUrl reviewPage { QStringLiteral("https://apps.example.com/app/corvella?mt=8&action=write-review") };
    DialogReviewPrompt prompt { ReviewQuota(settings), opener, reviewPage };
};

TEST_F(DialogReviewPromptTest, RateOpensTheReviewPageAndEndsTheInvitations)
{
    prompt.requestReview();
    ASSERT_TRUE(prompt.isShowing());
    prompt.rate();
    EXPECT_FALSE(prompt.isShowing());
    EXPECT_EQ(opener.opened, QList<QUrl> { reviewPage });

    prompt.requestReview();
    EXPECT_FALSE(prompt.isShowing());
}

TEST_F(DialogReviewPromptTest, DecliningLeavesTheQuotaOfThreeAYear)
{
    int shown = 0;
    // Six requests are twice the quota, so the later ones must show nothing, and notNow() is then
    // called with no prompt open.
    for (int request = 0; request < 6; ++request) {
        prompt.requestReview();
        if (prompt.isShowing())
            ++shown;
        prompt.notNow();
    }
    EXPECT_EQ(shown, ReviewQuota::maxPrompts);
    EXPECT_TRUE(opener.opened.isEmpty());
}

// Four requests make three showings; had the second counted, the quota of three would be used up
// before the last.
TEST_F(DialogReviewPromptTest, ARequestWhileShowingDoesNotUseTheQuota)
{
    prompt.requestReview();
    prompt.requestReview();
    prompt.notNow();
    prompt.requestReview();
    prompt.notNow();
    prompt.requestReview();
    EXPECT_TRUE(prompt.isShowing()) << "the second request during the first showing was counted";
}

} // namespace
} // namespace corvella::testing
