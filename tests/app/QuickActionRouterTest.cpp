/*
 * Checks the list of quick actions on offer and the way a chosen one travels. Routing answers at
 * once whether the type is handled, and the arrival signal follows from the main queue three
 * tenths of a second later. A manual queue takes the place of real time, so the delay is tested
 * exactly and without waiting.
 */
#include "app/QuickActionRouter.h"
#include "common/RowName.h"
#include "fakes/ManualMainQueue.h"
#include "fakes/TestApplication.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace corvella::testing {
namespace {

TEST(QuickActionRouter, OffersTheThreeActionsInOrder)
{
    const std::vector<QuickActionItem> expected {
        { QStringLiteral("theme"), QStringLiteral("Change Theme"), {} },
        { QStringLiteral("bugs"), QStringLiteral("\u26A0\uFE0F Bugs or any issues?"),
            QStringLiteral("Let us know here!") },
        { QStringLiteral("remove"), QString::fromUtf8("\xF0\x9F\x98\xA7 Don't remove our app!"),
            QStringLiteral("Give us second chance!") },
    };
    EXPECT_EQ(QuickActionRouter::items(), expected);
}

struct RouteRow
{
    const char *name;
    const char *type;
    bool handled;
};

class QuickActionRoute : public ::testing::TestWithParam<RouteRow>
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    ManualMainQueue mainQueue;
    // Declared after the queue it uses, and so destroyed before it.
    QuickActionRouter router { mainQueue };
};

TEST_P(QuickActionRoute, ArrivesAfterThreeTenthsWhateverTheResult)
{
    QStringList arrived;
    QObject::connect(
        &router, &QuickActionRouter::quickActionArrived, [&arrived](const QString &type) { arrived.append(type); });

    EXPECT_EQ(router.route(QString::fromLatin1(GetParam().type)), GetParam().handled);
    mainQueue.advance(0.29);
    EXPECT_TRUE(arrived.isEmpty());
    // 0.29 and 0.01 add up to the delay of 0.3: nothing may arrive before this step, and the
    // signal must arrive with it.
    mainQueue.advance(0.01);
    EXPECT_EQ(arrived, QStringList { QString::fromLatin1(GetParam().type) });
}

// Handled and delivered are separate matters. The remove action is offered to the user and routing
// answers false for it, yet its type still arrives; the same goes for a type that differs by case
// alone.
INSTANTIATE_TEST_SUITE_P(QuickActionRouter, QuickActionRoute,
    ::testing::Values(RouteRow { "Theme", "theme", true }, RouteRow { "Bugs", "bugs", true },
        RouteRow { "Remove", "remove", false }, RouteRow { "CaseMatters", "Theme", false },
        RouteRow { "Unknown", "", false }),
    RowName {});

TEST(QuickActionRouter, AnActionOnItsWayWhenTheAppEndsGoesNowhere)
{
    ensureApplication();
    ManualMainQueue mainQueue;
    auto router = std::make_unique<QuickActionRouter>(mainQueue);
    router->route(QStringLiteral("theme"));
    // Deletes the router while its delivery is still waiting in the queue.
    router.reset();
    mainQueue.advance(1.0); // must not reach the deleted router
    SUCCEED();
}

} // namespace
} // namespace corvella::testing
