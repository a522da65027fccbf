/*
 * Checks the strip layout against tables of worked cases: which items a rectangle or a point hits,
 * how large the content is, how far an offset may go and where scrolling to an item lands. Each
 * case builds a new layout through stripOf, so nothing carries over from one case to the next.
 * Edges matter most here, so many cases sit exactly on a border or a tenth of a point beside it.
 */
#include "screens/home/FlowLayout.h"
#include "common/RowName.h"
#include "screens/home/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace corvella {
namespace {

// Any ordered comparison with this value is false, so the NotANumber rows check that the layout
// answers with no item, or with the start, instead of a stray result.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Items of 35 x 35 with 10-point gaps: item i spans x 20 + 45i to 55 + 45i
// and y 5 to 40.
FlowLayout stripOf(int items, Size bounds = { 100.0, 45.0 }, EdgeInsets adjusted = {})
{
    FlowLayout layout;
    layout.setItemSize({ 35.0, 35.0 });
    layout.setMinimumLineSpacing(10.0);
    // Top, left, bottom, right: the first item starts at x 20, y 5, and one row is 5 + 35 + 5 = 45
    // high, the default height of the bounds.
    layout.setSectionInset({ 5.0, 20.0, 5.0, 30.0 });
    layout.setCollectionView(CollectionViewState { bounds, bounds, {}, adjusted, items });
    return layout;
}

// Keeps the order of the attributes, so comparing the result with a list also checks that the rows
// come back sorted.
std::vector<int> rowsOf(const std::vector<LayoutAttributes> &attributes)
{
    std::vector<int> rows;
    for (const auto &item : attributes)
        rows.push_back(item.row);
    return rows;
}

struct RectCase
{
    const char *name;
    Rect rect;
    std::vector<int> rows;
};

class FlowLayoutRect : public ::testing::TestWithParam<RectCase>
{
};

TEST_P(FlowLayoutRect, ReturnsTheItemsThatOverlapInRowOrder)
{
    const auto &c = GetParam();
    const auto attributes = stripOf(5).layoutAttributesForElementsInRect(c.rect);
    EXPECT_EQ(rowsOf(attributes), c.rows);
    for (const auto &item : attributes) {
        // The frame is worked out again from the row: row 4 must start at 20 + 4 * 45 = 200.
        EXPECT_EQ(item.frame, (Rect { { 20.0 + 45.0 * item.row, 5.0 }, { 35.0, 35.0 } }));
        EXPECT_EQ(item.transform, Scale3D {});
        EXPECT_EQ(item.zIndex, 0);
    }
}

// Touching is not overlapping: item 0 ends at 55 and item 1 starts at 65, so a rectangle from 55
// to 65 hits neither and one from 54.9 to 65.1 hits both. The edges of the huge rectangle are far
// outside the range of an int, so they cannot be turned into row numbers without a bound.
INSTANTIATE_TEST_SUITE_P(Rects, FlowLayoutRect,
    ::testing::Values(RectCase { "WholeStrip", { { 0, 0 }, { 1000, 100 } }, { 0, 1, 2, 3, 4 } },
        RectCase { "InsideOneItem", { { 30, 10 }, { 5, 5 } }, { 0 } },
        RectCase { "GapTouchingBothEdges", { { 55, 0 }, { 10, 100 } }, {} },
        RectCase { "JustOverlappingBoth", { { 54.9, 0 }, { 10.2, 100 } }, { 0, 1 } },
        RectCase { "BelowTheRowTouchingIt", { { 0, 40 }, { 1000, 10 } }, {} },
        RectCase { "BeforeTheStripTouchingIt", { { -100, 0 }, { 120, 100 } }, {} },
        RectCase { "PastTheLastItem", { { 235, 0 }, { 100, 100 } }, {} },
        RectCase { "LastItemOnly", { { 234.9, 0 }, { 100, 100 } }, { 4 } },
        RectCase { "Huge", { { -1e300, -1e300 }, { 2e300, 2e300 } }, { 0, 1, 2, 3, 4 } },
        RectCase { "NotANumber", { { nan, 0 }, { 100, 100 } }, {} }),
    testing::RowName {});

struct PointCase
{
    const char *name;
    Point point;
    std::optional<int> row;
};

class FlowLayoutPoint : public ::testing::TestWithParam<PointCase>
{
};

TEST_P(FlowLayoutPoint, FindsTheItemUnderAPoint)
{
    EXPECT_EQ(stripOf(5).itemAtPoint(GetParam().point), GetParam().row);
}

// An item holds its left and top edges but not its right and bottom ones: item 0 takes x from 20
// up to, not including, 55, and y from 5 up to, not including, 40. The last item spans 200 to 235.
INSTANTIATE_TEST_SUITE_P(Points, FlowLayoutPoint,
    ::testing::Values(PointCase { "TopLeftCorner", { 20, 5 }, 0 },
        PointCase { "JustInsideRightEdge", { 54.99, 20 }, 0 },
        PointCase { "RightEdgeBelongsToTheGap", { 55, 20 }, std::nullopt },
        PointCase { "InTheGap", { 60, 20 }, std::nullopt }, PointCase { "NextItemsLeftEdge", { 65, 20 }, 1 },
        PointCase { "BeforeTheFirst", { 19.9, 20 }, std::nullopt }, PointCase { "InsideTheLast", { 230, 20 }, 4 },
        PointCase { "PastTheLast", { 245, 20 }, std::nullopt }, PointCase { "BottomEdge", { 30, 40 }, std::nullopt },
        PointCase { "AboveTheRow", { 30, 4.9 }, std::nullopt }, PointCase { "NotANumber", { nan, 20 }, std::nullopt }),
    testing::RowName {});

TEST(FlowLayoutContent, SpansTheInsetsItemsAndGaps)
{
    // Without items even the insets vanish; they alone would have made 50 x 45.
    EXPECT_EQ(stripOf(0).collectionViewContentSize(), (Size { 0, 0 }));
    // 20 + 35 + 30 = 85; a single item has no gap.
    EXPECT_EQ(stripOf(1).collectionViewContentSize(), (Size { 85, 45 }));
    EXPECT_EQ(stripOf(1000).collectionViewContentSize(), (Size { 20 + 1000 * 35 + 999 * 10 + 30, 45 }));
    EXPECT_FALSE(stripOf(5).layoutAttributesForItem(5).has_value());
    // A layout that was never given a collection view has no items at all.
    EXPECT_FALSE(FlowLayout().layoutAttributesForItem(0).has_value());
}

// Adjusted insets of 8 and 12 move the limits from 0 and 165 to -8 and 177. If the content is
// narrower than the bounds, as 85 in 100, the upper limit falls below the lower one and the start
// wins. The content is as high as the bounds, so y ends at 0 in every row.
struct ClampCase
{
    const char *name;
    int items;
    EdgeInsets adjusted;
    Point offset;
    Point expected;
};

class FlowLayoutClamp : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(FlowLayoutClamp, KeepsTheOffsetInsideTheContent)
{
    const auto &c = GetParam();
    EXPECT_EQ(stripOf(c.items, { 100, 45 }, c.adjusted).clampedContentOffset(c.offset), c.expected);
}

// Five items make content 265 wide in bounds 100 wide: offsets 0 to 165.
INSTANTIATE_TEST_SUITE_P(Offsets, FlowLayoutClamp,
    ::testing::Values(ClampCase { "InsideStays", 5, {}, { 100, 0 }, { 100, 0 } },
        ClampCase { "BelowTheStart", 5, {}, { -10, -3 }, { 0, 0 } },
        ClampCase { "PastTheEnd", 5, {}, { 500, 9 }, { 165, 0 } },
        ClampCase { "AdjustedInsetsWidenTheRange", 5, { 0, 8, 0, 12 }, { -20, 0 }, { -8, 0 } },
        ClampCase { "AdjustedInsetsAtTheEnd", 5, { 0, 8, 0, 12 }, { 500, 0 }, { 177, 0 } },
        ClampCase { "ContentNarrowerThanBounds", 1, {}, { 40, 0 }, { 0, 0 } },
        ClampCase { "NoItems", 0, {}, { 40, 0 }, { 0, 0 } }, ClampCase { "NotANumber", 5, {}, { nan, nan }, { 0, 0 } }),
    testing::RowName {});

struct ScrollCase
{
    const char *name;
    int row;
    ScrollPosition position;
    EdgeInsets adjusted;
    // Empty for a row outside 0 to 4, which is different from an offset that was clamped.
    std::optional<Point> expected;
};

class FlowLayoutScrollToItem : public ::testing::TestWithParam<ScrollCase>
{
};

TEST_P(FlowLayoutScrollToItem, BringsTheItemToItsPlaceWithinTheContentRange)
{
    const auto &c = GetParam();
    // Left gives 110, centred 127.5 - 50 = 77.5 and right 145 - 100 = 45. The adjusted insets
    // leave the part from 8 to 88 of the bounds, which gives 110 - 8 = 102, 127.5 - 48 = 79.5 and
    // 145 - 88 = 57. Results outside the range are then clamped: item 0 to the right would need 55
    // - 100 = -45 and stops at 0.
    EXPECT_EQ(stripOf(5, { 100, 45 }, c.adjusted).contentOffsetForItem(c.row, c.position), c.expected);
}

// Item 2 spans x 110 to 145; offsets run from 0 to 165 (-8 to 177 with the
// adjusted inset).
INSTANTIATE_TEST_SUITE_P(Positions, FlowLayoutScrollToItem,
    ::testing::Values(ScrollCase { "Left", 2, ScrollPosition::Left, {}, Point { 110, 0 } },
        ScrollCase { "Centred", 2, ScrollPosition::CenteredHorizontally, {}, Point { 77.5, 0 } },
        ScrollCase { "Right", 2, ScrollPosition::Right, {}, Point { 45, 0 } },
        ScrollCase { "LeftWithinTheInset", 2, ScrollPosition::Left, { 0, 8, 0, 12 }, Point { 102, 0 } },
        ScrollCase {
            "CentredWithinTheInset", 2, ScrollPosition::CenteredHorizontally, { 0, 8, 0, 12 }, Point { 79.5, 0 } },
        ScrollCase { "RightWithinTheInset", 2, ScrollPosition::Right, { 0, 8, 0, 12 }, Point { 57, 0 } },
        ScrollCase { "FirstItemRightStopsAtTheStart", 0, ScrollPosition::Right, {}, Point { 0, 0 } },
        ScrollCase { "LastItemLeftStopsAtTheEnd", 4, ScrollPosition::Left, {}, Point { 165, 0 } },
        ScrollCase { "MissingRow", 5, ScrollPosition::Left, {}, std::nullopt },
        ScrollCase { "NegativeRow", -1, ScrollPosition::Left, {}, std::nullopt }),
    testing::RowName {});

} // namespace
} // namespace corvella
