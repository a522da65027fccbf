/*
 * Registers lambdas under a name and an observer's address, posts, and checks what arrived.
 * Results are read as soon as post returns, so delivery has to happen inside that call. Plain ints
 * serve as observers because only their address matters.
 */
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

TEST(NotificationCenterTest, DeliversUserInfoToObserversOfThatName)
{
    NotificationCenter center;
    int observer = 0;
    QVariantMap received;
    int otherCalls = 0;
    // Both registrations share one observer, so only the name can keep the second lambda from
    // running.
    center.addObserver(&observer, "splitPerson", [&](const QVariantMap &info) { received = info; });
    center.addObserver(&observer, "hideKeyboard", [&](const QVariantMap &) { ++otherCalls; });

    center.post("splitPerson", { { "splitPerson", 4 } });

    EXPECT_EQ(received.value("splitPerson").toInt(), 4);
    EXPECT_EQ(otherCalls, 0);
}

TEST(NotificationCenterTest, RegisteringAgainReplacesTheEarlierRegistration)
{
    NotificationCenter center;
    int observer = 0;
    int first = 0;
    int second = 0;
    center.addObserver(&observer, "shortCutType", [&](const QVariantMap &) { ++first; });
    // Observer and name together identify a registration, so this one takes the place of the
    // first.
    center.addObserver(&observer, "shortCutType", [&](const QVariantMap &) { ++second; });

    center.post("shortCutType");

    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(center.observerCount("shortCutType"), 1);
}

TEST(NotificationCenterTest, AnObserverRemovedDuringDeliveryIsNotCalled)
{
    NotificationCenter center;
    int a = 0;
    int b = 0;
    int bCalls = 0;
    // The first observer removes the second while the post is still under way; a plain copy of the
    // callbacks taken at the start would still call it.
    center.addObserver(&a, "changeBG", [&](const QVariantMap &) { center.removeObserver(&b); });
    center.addObserver(&b, "changeBG", [&](const QVariantMap &) { ++bCalls; });

    center.post("changeBG");

    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(center.observerCount("changeBG"), 1);
}

TEST(NotificationCenterTest, RemoveObserverForgetsEveryName)
{
    NotificationCenter center;
    int observer = 0;
    int calls = 0;
    center.addObserver(&observer, "a", [&](const QVariantMap &) { ++calls; });
    center.addObserver(&observer, "b", [&](const QVariantMap &) { ++calls; });
    center.removeObserver(&observer);
    center.post("a");
    center.post("b");
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace corvella
