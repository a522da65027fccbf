/*
 * Calls showAlert on a fake platform and reads back the recorded alert, whose title and message
 * must arrive unchanged beside a single OK action.
 */
#include "platform/Presenter.h"
#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

TEST(ShowAlert, ShowsOneOkButtonThatOnlyCloses)
{
    FakePlatform platform;
    showAlert(platform.presenter, QStringLiteral("No mail"), QStringLiteral("Set up a mail account."));

    ASSERT_EQ(platform.presenter.alerts.size(), 1u);
    const Alert &shown = platform.presenter.alerts.front();
    EXPECT_EQ(shown.title, QStringLiteral("No mail"));
    EXPECT_EQ(shown.message, QStringLiteral("Set up a mail account."));
    ASSERT_EQ(shown.actions.size(), 1u);
    EXPECT_EQ(shown.actions.front().title, QStringLiteral("OK"));
    EXPECT_EQ(shown.actions.front().style, AlertAction::Style::Default);
    // An empty handler means that the button has nothing to run when it is pressed.
    EXPECT_FALSE(shown.actions.front().handler);
}

} // namespace
} // namespace corvella::testing
