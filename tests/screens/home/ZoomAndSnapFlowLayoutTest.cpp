/*
 * Checks the carousel layout: margins that let the first and last item reach the middle, the zoom
 * around the middle, the row it announces, the offset where a scroll comes to rest and when it
 * wants to be laid out again. Most tests go through StripHost, which changes its state, passes it
 * to the layout and has it prepared; the layout then reports the row in the middle through the
 * callback, and the host turns it into a person count. The state has to be set before each
 * preparation, since margins and announcement are worked out from it.
 */
#include "screens/home/ZoomAndSnapFlowLayout.h"
#include "common/RowName.h"
#include "screens/home/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace corvella {
namespace {

// A phone strip 300 x 80 (items 35, pitch 45) and a pad strip 600 x 100
// (items 50, pitch 60). With no adjusted inset, item r is centred at offset
// r * pitch.
constexpr Size phoneFrame { 300.0, 80.0 };
constexpr Size padFrame { 600.0, 100.0 };

// 35 + 10 = 45 on a phone and 50 + 10 = 60 on a pad: the distance between the centres of two
// neighbours.
double pitchFor(bool isPad)
{
    return (isPad ? ZoomAndSnapFlowLayout::padItemSide : ZoomAndSnapFlowLayout::phoneItemSide)
        + ZoomAndSnapFlowLayout::lineSpacing;
}

// Stands in for the scroll view that hosts the layout: moves the offset,
// prepares the layout when it asks to be invalidated, and keeps the person
// count the way the home screen does (row + 1 on each announcement).
class StripHost
{
public:
    StripHost(bool isPad, int items, Size frame, EdgeInsets adjusted = {})
        : layout(isPad,
            [this](int row) {
                announced.push_back(row);
                persons = row + 1;
            })
        , m_state { frame, frame, {}, adjusted, items }
    {
        // The first preparation waits for the constructor body, because the callback writes to
        // members that are declared after the layout and must exist by then.
        layout.setCollectionView(m_state);
        layout.prepareLayout();
    }
    // The callback holds this, so a copied layout would report to the host it was copied from.
    StripHost(const StripHost &) = delete;
    StripHost &operator=(const StripHost &) = delete;

    void scrollTo(double x)
    {
        // Only x changes; the size stays, so this is a pure scroll.
        const Rect bounds { { x, m_state.contentOffset.y }, m_state.boundsSize };
        m_state.contentOffset = bounds.origin;
        // The new offset must reach the layout before it prepares, or it would announce the row of
        // the old position.
        layout.setCollectionView(m_state);
        if (layout.shouldInvalidateLayoutForBoundsChange(bounds))
            layout.prepareLayout();
    }

    void resize(Size frame)
    {
        // Frame and bounds change together while the offset stays; the layout is prepared without
        // being asked.
        m_state.frameSize = frame;
        m_state.boundsSize = frame;
        layout.setCollectionView(m_state);
        layout.prepareLayout();
    }

    void reload(int items)
    {
        m_state.numberOfItems = items;
        layout.setCollectionView(m_state);
        // The limit depends on the item count, so the layout needs the new count before it can
        // clamp. Going from 30 to 10 items at offset 900 leads to 405, and scrollTo then announces
        // the new row.
        scrollTo(layout.clampedContentOffset(m_state.contentOffset).x);
    }

    [[nodiscard]] std::vector<LayoutAttributes> visibleAttributes() const
    {
        // The window in content coordinates: it starts at the offset and has the size of the
        // frame.
        return layout.layoutAttributesForElementsInRect(Rect { m_state.contentOffset, m_state.frameSize });
    }

    [[nodiscard]] Point offset() const { return m_state.contentOffset; }

    ZoomAndSnapFlowLayout layout;
    std::vector<int> announced;
    // Keeps its last value while no row is announced, as in a gap or an empty strip.
    int persons = 1;

private:
    CollectionViewState m_state;
};

// Anything but the identity scale counts, so an item exactly at the active distance is not
// enlarged.
bool isEnlarged(const LayoutAttributes &item)
{
    return item.transform != Scale3D {};
}

struct InsetCase
{
    const char *name;
    bool isPad;
    Size frame;
    EdgeInsets adjusted;
    EdgeInsets expected;
    double itemSide;
};

class CarouselInsets : public ::testing::TestWithParam<InsetCase>
{
};

TEST_P(CarouselInsets, LeaveOneRowAndLetBothEndsReachTheMiddle)
{
    const auto &c = GetParam();
    StripHost host(c.isPad, 10, c.frame, c.adjusted);
    EXPECT_EQ(host.layout.itemSize(), (Size { c.itemSide, c.itemSide }));
    EXPECT_EQ(host.layout.minimumLineSpacing(), 10.0);
    // Each margin is half of what the item leaves free after the adjusted insets: (300 - 35) / 2 =
    // 132.5 and (80 - 35) / 2 = 22.5. With adjusted insets, (300 - 10 - 20 - 35) / 2 = 117.5. A
    // frame of 25 gives (25 - 35) / 2 = -5, which is kept negative so that the item still sits in
    // the middle.
    EXPECT_EQ(host.layout.sectionInset(), c.expected);

    // Recomputed at every preparation, not kept from the first one.
    host.resize({ c.frame.width + 100.0, c.frame.height + 20.0 });
    // Half of the extra 100 points in width goes to each side, and half of the extra 20 in height
    // to the top.
    EXPECT_EQ(host.layout.sectionInset().left, c.expected.left + 50.0);
    EXPECT_EQ(host.layout.sectionInset().top, c.expected.top + 10.0);
}

INSTANTIATE_TEST_SUITE_P(Devices, CarouselInsets,
    ::testing::Values(InsetCase { "Phone", false, phoneFrame, {}, { 22.5, 132.5, 22.5, 132.5 }, 35.0 },
        InsetCase { "PhoneWithAdjustedInset", false, phoneFrame, { 4, 10, 6, 20 }, { 17.5, 117.5, 17.5, 117.5 }, 35.0 },
        InsetCase { "Pad", true, padFrame, {}, { 25, 275, 25, 275 }, 50.0 },
        InsetCase { "FrameSmallerThanAnItem", false, { 25, 25 }, {}, { -5, -5, -5, -5 }, 35.0 }),
    testing::RowName {});

struct ZoomCase
{
    const char *name;
    bool isPad;
    double distance; // of item 3's centre to the left of the middle
    double zoom;
    int zIndex;
    int enlargedItems;
};

class CarouselZoom : public ::testing::TestWithParam<ZoomCase>
{
};

TEST_P(CarouselZoom, EnlargesOnlyItemsStrictlyWithinTheActiveDistance)
{
    const auto &c = GetParam();
    StripHost host(c.isPad, 10, c.isPad ? padFrame : phoneFrame);
    // At 3 * pitch item 3 is centred; scrolling further by the distance moves it that far to the
    // left, and a negative distance moves it to the right.
    host.scrollTo(3 * pitchFor(c.isPad) + c.distance);

    const auto attributes = host.visibleAttributes();
    const auto item = std::find_if(attributes.begin(), attributes.end(), [](const auto &a) { return a.row == 3; });
    ASSERT_NE(item, attributes.end());
    // The zoom falls evenly from 1.9 in the middle to 1 at 30 points: at 15 it is 1 + 0.9 * 0.5 =
    // 1.45, at 29.9 about 1.003. The tolerance covers rounding in that sum.
    EXPECT_NEAR(item->transform.x, c.zoom, 1e-12);
    EXPECT_NEAR(item->transform.y, c.zoom, 1e-12);
    EXPECT_EQ(item->transform.z, 1.0);
    EXPECT_EQ(item->zIndex, c.zIndex);
    // Neighbours can be enlarged together: on a phone at 29.9, item 4 is 45 - 29.9 = 15.1 points
    // from the middle, so both count. On a pad it is 60 - 29.9 = 30.1 away and stays plain.
    EXPECT_EQ(std::count_if(attributes.begin(), attributes.end(), isEnlarged), c.enlargedItems);
    // Raising an item must not move it in the list; what lies on top is told by zIndex alone.
    EXPECT_TRUE(std::is_sorted(
        attributes.begin(), attributes.end(), [](const auto &a, const auto &b) { return a.row < b.row; }));
    // The base layout's own answer stays untouched by the zoom.
    EXPECT_EQ(host.layout.layoutAttributesForItem(3)->transform, Scale3D {});
}

INSTANTIATE_TEST_SUITE_P(Distances, CarouselZoom,
    ::testing::Values(ZoomCase { "Centred", false, 0.0, 1.9, 2, 1 }, ZoomCase { "HalfWay", false, 15.0, 1.45, 1, 1 },
        ZoomCase { "HalfWayOnTheOtherSide", false, -15.0, 1.45, 1, 1 },
        ZoomCase { "JustInside", false, 29.9, 1.003, 1, 2 }, ZoomCase { "AtTheActiveDistance", false, 30.0, 1.0, 0, 1 },
        ZoomCase { "PadCentred", true, 0.0, 1.9, 2, 1 }, ZoomCase { "PadJustInside", true, 29.9, 1.003, 1, 1 }),
    testing::RowName {});

TEST(CarouselAnnouncement, FollowsTheItemUnderTheMiddleAndKeepsTheCountInGaps)
{
    // Item r lies under the middle for offsets from 45r - 17.5 up to, but not
    // including, 45r + 17.5; the 10 points after that are a gap.
    struct Step
    {
        double offset;
        std::optional<int> announced;
        int persons;
    };
    // The steps share one host, so the count depends on the way taken: the gap from 62.5 to 72.5
    // keeps 2 persons when entered from item 1 and 3 when entered from item 2.
    const std::vector<Step> steps {
        { 0.0, 0, 1 },
        { 17.4, 0, 1 },
        { 17.5, std::nullopt, 1 },
        { 27.4, std::nullopt, 1 },
        { 27.5, 1, 2 },
        { 45.0, 1, 2 },
        { 62.5, std::nullopt, 2 },
        { 90.0, 2, 3 },
        { 71.0, std::nullopt, 3 },
        { 60.0, 1, 2 },
    };
    StripHost host(false, 10, phoneFrame);
    for (const auto &step : steps) {
        SCOPED_TRACE(step.offset);
        // Cleared for each step so that only its own announcement is seen; the person count is
        // kept on purpose.
        host.announced.clear();
        host.scrollTo(step.offset);
        EXPECT_EQ(host.announced.empty() ? std::nullopt : std::optional<int>(host.announced.back()), step.announced);
        EXPECT_EQ(host.persons, step.persons);
    }
}

struct TargetCase
{
    const char *name;
    bool isPad;
    Point proposed;
    Point expected;
    // Last and with a default, so that only the row about velocity has to give it.
    Point velocity = {};
};

class CarouselSnap : public ::testing::TestWithParam<TargetCase>
{
};

TEST_P(CarouselSnap, ComesToRestWithTheNearestItemCentred)
{
    const auto &c = GetParam();
    const StripHost host(c.isPad, 5, c.isPad ? padFrame : phoneFrame);
    // The nearest resting offset wins, and a tie goes to the lower one: 22.5 is as far from 0 as
    // from 45 and gives 0. A proposal of 5000 still gives 180, although no item lies near it, so
    // looking only at the items around the proposal would not be enough. The y value passes
    // through unchanged.
    EXPECT_EQ(host.layout.targetContentOffsetForProposedContentOffset(c.proposed, c.velocity), c.expected);
}

// Five items: a phone rests at 0, 45, ... 180; a pad at 0, 60, ... 240.
INSTANTIATE_TEST_SUITE_P(Proposals, CarouselSnap,
    ::testing::Values(TargetCase { "AtRest", false, { 0, 0 }, { 0, 0 } },
        TargetCase { "JustBeforeHalfWay", false, { 22.4, 0 }, { 0, 0 } },
        TargetCase { "HalfWayTieGoesToTheEarlier", false, { 22.5, 0 }, { 0, 0 } },
        TargetCase { "JustPastHalfWay", false, { 22.6, 0 }, { 45, 0 } },
        TargetCase { "LaterTieGoesToTheEarlier", false, { 67.5, 0 }, { 45, 0 } },
        TargetCase { "LastItem", false, { 180, 0 }, { 180, 0 } },
        TargetCase { "PastTheLastItem", false, { 200, 0 }, { 180, 0 } },
        TargetCase { "BeforeTheFirstItem", false, { -30, 0 }, { 0, 0 } },
        TargetCase { "FarPastTheContent", false, { 5000, 0 }, { 180, 0 } },
        TargetCase { "FarBeforeTheContent", false, { -5000, 0 }, { 0, 0 } },
        TargetCase { "KeepsTheVerticalOffset", false, { 22, 7 }, { 0, 7 } },
        TargetCase { "VelocityIsIgnored", false, { 22, 0 }, { 0, 0 }, { 3000, 0 } },
        TargetCase { "PadJustBeforeHalfWay", true, { 29.9, 0 }, { 0, 0 } },
        TargetCase { "PadHalfWayTie", true, { 30, 0 }, { 0, 0 } },
        TargetCase { "PadJustPastHalfWay", true, { 30.1, 0 }, { 60, 0 } },
        TargetCase { "PadPastTheLastItem", true, { 270, 0 }, { 240, 0 } }),
    testing::RowName {});

TEST(CarouselEmpty, AnnouncesNothingAndRestsAtTheStart)
{
    StripHost host(false, 0, phoneFrame);
    EXPECT_TRUE(host.announced.empty());
    EXPECT_TRUE(host.visibleAttributes().empty());
    // With no item to centre, the strip goes back to the start instead of staying at 37.
    EXPECT_EQ(host.layout.targetContentOffsetForProposedContentOffset({ 37, 0 }, {}), (Point { 0, 0 }));
}

TEST(CarouselWithoutHost, AnswersCalmly)
{
    std::vector<int> announced;
    ZoomAndSnapFlowLayout layout(false, [&announced](int row) { announced.push_back(row); });
    // Preparing before any collection view is set must be harmless and must not call back.
    layout.prepareLayout();
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(layout.layoutAttributesForElementsInRect({ { 0, 0 }, { 1000, 1000 } }).empty());
    // Here y is dropped as well, unlike in a strip that has items.
    EXPECT_EQ(layout.targetContentOffsetForProposedContentOffset({ 10, 10 }, {}), (Point { 0, 0 }));
    // No earlier size is known, so these bounds count as a new size.
    EXPECT_TRUE(
        layout.invalidationContextForBoundsChange({ { 0, 0 }, { 300, 80 } }).invalidateFlowLayoutDelegateMetrics);
}

TEST(CarouselSizes, OneItemRestsInTheMiddleAndAThousandCostNoMoreToLayOut)
{
    StripHost one(false, 1, phoneFrame);
    EXPECT_EQ(one.persons, 1);
    // The margins and the item fill the frame exactly, 132.5 + 35 + 132.5 = 300, so 0 is the only
    // offset allowed.
    EXPECT_EQ(one.layout.clampedContentOffset({ 40, 0 }), (Point { 0, 0 }));
    EXPECT_EQ(one.layout.targetContentOffsetForProposedContentOffset({ 50, 0 }, {}), (Point { 0, 0 }));

    StripHost many(false, 1000, phoneFrame);
    many.scrollTo(many.layout.clampedContentOffset({ 1e9, 0 }).x);
    // The content is 265 + 1000 * 35 + 999 * 10 = 45255 wide; less the frame of 300 this leaves
    // 44955, which is just where the last item is centred.
    EXPECT_EQ(many.offset().x, 999 * 45.0);
    EXPECT_EQ(many.persons, 1000);
    const auto atTheEnd = many.visibleAttributes();
    ASSERT_FALSE(atTheEnd.empty());
    // The window starts at 44955. Item 996 spans 44952.5 to 44987.5 and still shows, while item
    // 995 ends at 44942.5.
    EXPECT_EQ(atTheEnd.front().row, 996);
    EXPECT_EQ(atTheEnd.back().row, 999);
    // Only an item close to the middle gets 2, so this shows that the last one really arrived
    // there.
    EXPECT_EQ(atTheEnd.back().zIndex, 2);

    // Only what the 300-point window can show: at most 8 items of pitch 45.
    many.scrollTo(500 * 45.0 + 20.0);
    EXPECT_LE(many.visibleAttributes().size(), 8U);
}

TEST(CarouselReload, FewerItemsPullTheStripBackToItsNewLastItem)
{
    StripHost host(false, 30, phoneFrame);
    host.scrollTo(20 * 45.0);
    ASSERT_EQ(host.persons, 21);

    host.reload(10);
    EXPECT_EQ(host.offset().x, 9 * 45.0);
    EXPECT_EQ(host.persons, 10);
    // The offset after clamping is already a resting place, so snapping must not move the strip
    // again.
    EXPECT_EQ(host.layout.targetContentOffsetForProposedContentOffset(host.offset(), {}), host.offset());
}

TEST(CarouselClear, ScrollingItemZeroToTheRightBringsBackOnePerson)
{
    StripHost host(false, 30, phoneFrame);
    host.scrollTo(20 * 45.0);
    ASSERT_EQ(host.persons, 21);

    // The first item's right edge cannot reach the right edge of the strip:
    // the offset stops at 0, which leaves item 0 in the middle.
    host.scrollTo(host.layout.contentOffsetForItem(0, ScrollPosition::Right)->x);
    EXPECT_EQ(host.offset().x, 0.0);
    EXPECT_EQ(host.persons, 1);
}

struct BoundsCase
{
    const char *name;
    Rect newBounds;
    bool metricsInvalidated;
};

class CarouselInvalidation : public ::testing::TestWithParam<BoundsCase>
{
};

// Zoom and announcement depend on the offset, so each change of bounds needs a new layout, even an
// unchanged rectangle. The margins depend on the size, so only a different width or height asks
// for the metrics again.
TEST_P(CarouselInvalidation, AlwaysInvalidatesAndAsksForMetricsOnlyOnResize)
{
    const StripHost host(false, 10, phoneFrame);
    EXPECT_TRUE(host.layout.shouldInvalidateLayoutForBoundsChange(GetParam().newBounds));
    EXPECT_EQ(host.layout.invalidationContextForBoundsChange(GetParam().newBounds).invalidateFlowLayoutDelegateMetrics,
        GetParam().metricsInvalidated);
}

INSTANTIATE_TEST_SUITE_P(Bounds, CarouselInvalidation,
    ::testing::Values(BoundsCase { "Unchanged", { { 0, 0 }, phoneFrame }, false },
        BoundsCase { "Scrolled", { { 90, 0 }, phoneFrame }, false },
        BoundsCase { "Wider", { { 0, 0 }, { 320, 80 } }, true },
        BoundsCase { "Taller", { { 0, 0 }, { 300, 81 } }, true }),
    testing::RowName {});

} // namespace
} // namespace corvella
