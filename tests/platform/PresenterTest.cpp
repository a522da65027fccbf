#include "platform/Presenter.h"
#include "fakes/FakePlatform.h"
#include "platform/ScreenController.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

TEST(ShowAlert, ShowsOneOkButtonOverTheGivenScreen)
{
    FakePlatform platform;
    ScreenController screen(QStringLiteral("home"));
    showAlert(platform.presenter, &screen, QStringLiteral("No mail"), QStringLiteral("Set up a mail account."));

    ASSERT_EQ(platform.presenter.alerts.size(), 1u);
    const auto &shown = platform.presenter.alerts.front();
    EXPECT_EQ(shown.over, &screen);
    EXPECT_EQ(shown.alert.title, QStringLiteral("No mail"));
    ASSERT_EQ(shown.alert.actions.size(), 1u);
    EXPECT_EQ(shown.alert.actions.front().title, QStringLiteral("OK"));
    EXPECT_EQ(shown.alert.actions.front().style, AlertAction::Style::Default);
}

} // namespace
} // namespace corvella::testing
