#include "platform/Window.h"
#include "common/RowName.h"
#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

namespace corvella::testing {
namespace {

// The layout a window of each width takes: the phone's below the pad
// layout's narrowest width, the pad's from it on.
struct WidthRow
{
    const char *name;
    double width;
    bool wide;
};

class LayoutForWidth : public ::testing::TestWithParam<WidthRow>
{
};

TEST_P(LayoutForWidth, IsThePhonesBelowTheThresholdAndThePadsFromIt)
{
    FakePlatform platform;
    platform.window.resize(GetParam().width, 800);
    EXPECT_EQ(platform.window.isWide(), GetParam().wide);
}

INSTANTIATE_TEST_SUITE_P(Widths, LayoutForWidth,
    ::testing::Values(WidthRow { "Narrowest320", 320, false }, WidthRow { "Phone390", 390, false },
        WidthRow { "Phone699", 699, false }, WidthRow { "JustShort699_9", 699.9, false },
        WidthRow { "Pad700", 700, true }, WidthRow { "Pad768", 768, true }, WidthRow { "Pad1024", 1024, true }),
    RowName {});

TEST(WideLayout, TellsOnlyWhenTheWindowCrossesIntoTheOtherLayout)
{
    FakePlatform platform;
    int changes = 0;
    QObject::connect(&platform.window, &Window::wideChanged, [&changes] { ++changes; });
    platform.window.resize(600, 844); // still a phone's
    platform.window.resize(390, 600); // only taller or shorter
    EXPECT_EQ(changes, 0);
    platform.window.resize(1024, 768);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(platform.window.isWide());
    platform.window.resize(800, 768);
    EXPECT_EQ(changes, 1);
    platform.window.resize(390, 844);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(platform.window.isWide());
}

// In front means shown while the application is the active one: a hidden
// or covered window asks for no review.
struct FrontRow
{
    const char *name;
    bool shown;
    bool applicationActive;
    bool inFront;
};

class InFront : public ::testing::TestWithParam<FrontRow>
{
};

TEST_P(InFront, NeedsTheWindowShownAndTheApplicationActive)
{
    Window window;
    window.setShown(GetParam().shown);
    window.setApplicationActive(GetParam().applicationActive);
    EXPECT_EQ(window.isInFront(), GetParam().inFront);
}

INSTANTIATE_TEST_SUITE_P(States, InFront,
    ::testing::Values(FrontRow { "ShownAndActive", true, true, true },
        FrontRow { "ShownBehindAnother", true, false, false }, FrontRow { "NotYetShown", false, true, false },
        FrontRow { "Neither", false, false, false }),
    RowName {});

} // namespace
} // namespace corvella::testing
