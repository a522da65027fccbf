/*
 * Lays out equal items in one horizontal row and answers which items a rectangle or point meets,
 * how large the content is and where it may scroll. Positions follow from the item size, spacing
 * and section inset, with no stored frames. The item count, bounds and adjusted inset come from
 * the attached view state; without one the strip counts as empty and offsets pass through
 * unclamped.
 */
#include "screens/home/FlowLayout.h"

#include <algorithm>
#include <cmath>

namespace corvella {

int FlowLayout::itemCount() const
{
    return m_collectionView ? std::max(m_collectionView->numberOfItems, 0) : 0;
}

Rect FlowLayout::frameOfItem(int row) const
{
    return Rect { { m_sectionInset.left + row * pitch(), m_sectionInset.top }, m_itemSize };
}

std::vector<LayoutAttributes> FlowLayout::layoutAttributesForElementsInRect(const Rect &rect) const
{
    std::vector<LayoutAttributes> attributes;
    const int count = itemCount();
    // Later divisions need a positive pitch, which a negative spacing could otherwise cancel out.
    if (count == 0 || m_itemSize.width <= 0.0 || m_itemSize.height <= 0.0 || pitch() <= 0.0)
        return attributes;

    // Item i overlaps the rectangle's columns when left + i * pitch < maxX and
    // left + i * pitch + width > minX. Solve for i, widen by one on each side
    // against rounding, and let the exact test below decide.
    const double first = std::floor((rect.minX() - m_sectionInset.left - m_itemSize.width) / pitch());
    // With width 50, spacing 10, no inset and a rectangle from x = 100 to 200, first is 0 and last
    // is 4; the overlap test then keeps rows 1 to 3.
    const double last = std::ceil((rect.maxX() - m_sectionInset.left) / pitch());
    // std::clamp would pass a NaN through, and converting that to int is undefined.
    if (std::isnan(first) || std::isnan(last))
        return attributes;
    // Clamping happens while the values are still doubles, because a far-off rectangle could give
    // a row beyond int's range. A rectangle beside the strip clamps to an end row, which the
    // overlap test then rejects.
    const double lastRow = count - 1;
    const int from = static_cast<int>(std::clamp(first, 0.0, lastRow));
    const int to = static_cast<int>(std::clamp(last, 0.0, lastRow));

    attributes.reserve(static_cast<std::size_t>(to - from) + 1);
    for (int row = from; row <= to; ++row) {
        const Rect frame = frameOfItem(row);
        if (frame.intersects(rect))
            attributes.push_back(LayoutAttributes { row, frame, {}, 0 });
    }
    return attributes;
}

std::optional<LayoutAttributes> FlowLayout::layoutAttributesForItem(int row) const
{
    if (row < 0 || row >= itemCount())
        return std::nullopt;
    return LayoutAttributes { row, frameOfItem(row), {}, 0 };
}

std::optional<int> FlowLayout::itemAtPoint(Point point) const
{
    const int count = itemCount();
    if (count == 0 || pitch() <= 0.0)
        return std::nullopt;
    const double column = std::floor((point.x - m_sectionInset.left) / pitch());
    // Written as a negated range so that a NaN column is refused too.
    if (!(column >= 0.0 && column < count))
        return std::nullopt;
    const int row = static_cast<int>(column);
    // The column spans the item and the spacing after it: with width 50 and spacing 10, x = 55
    // falls in column 0 but in the gap, so no row is returned.
    if (!frameOfItem(row).contains(point))
        return std::nullopt;
    return row;
}

Size FlowLayout::collectionViewContentSize() const
{
    const int count = itemCount();
    if (count == 0)
        return {};
    // Spacing lies only between items: ten items of 50 with spacing 10 take 10 * 50 + 9 * 10 =
    // 590, plus the insets.
    return Size { m_sectionInset.left + count * m_itemSize.width + (count - 1) * m_minimumLineSpacing
            + m_sectionInset.right,
        m_sectionInset.top + m_itemSize.height + m_sectionInset.bottom };
}

Point FlowLayout::targetContentOffsetForProposedContentOffset(Point proposed, Point /*velocity*/) const
{
    // The base layout snaps to nothing; a subclass overrides this to choose another resting place.
    return proposed;
}

bool FlowLayout::shouldInvalidateLayoutForBoundsChange(const Rect & /*newBounds*/) const
{
    return false;
}

InvalidationContext FlowLayout::invalidationContextForBoundsChange(const Rect & /*newBounds*/) const
{
    return {};
}

Point FlowLayout::clampedContentOffset(Point offset) const
{
    if (!m_collectionView)
        return offset;
    const CollectionViewState &view = *m_collectionView;
    const Size content = collectionViewContentSize();
    const EdgeInsets &inset = view.adjustedContentInset;
    // The content may scroll from minus its leading inset to where its far
    // edge plus the trailing inset meets the far edge of the bounds.
    const auto clampAxis = [](double value, double leading, double extent, double trailing, double visible) {
        const double lowest = -leading;
        // Content shorter than the view pins to its leading edge: 100 points in 300 visible would
        // give -200, which is raised to lowest. This also keeps the bounds in the order std::clamp
        // requires.
        const double highest = std::max(lowest, extent + trailing - visible);
        return std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
    };
    return Point { clampAxis(offset.x, inset.left, content.width, inset.right, view.boundsSize.width),
        clampAxis(offset.y, inset.top, content.height, inset.bottom, view.boundsSize.height) };
}

std::optional<Point> FlowLayout::contentOffsetForItem(int row, ScrollPosition position) const
{
    const auto item = layoutAttributesForItem(row);
    if (!item)
        return std::nullopt;
    // An item was found, so itemCount() was positive, which takes an attached view; the optional
    // holds a value here.
    const CollectionViewState &view = *m_collectionView;
    const EdgeInsets &inset = view.adjustedContentInset;
    double x = 0.0;
    switch (position) {
    case ScrollPosition::Left:
        x = item->frame.minX() - inset.left;
        break;
    case ScrollPosition::CenteredHorizontally:
        // Puts the item's middle at the middle of the area inside the insets. A middle of 325 in a
        // 300 wide view without insets gives 325 - 150 = 175.
        x = item->frame.midX() - inset.left - (view.boundsSize.width - inset.left - inset.right) * 0.5;
        break;
    case ScrollPosition::Right:
        x = item->frame.maxX() - view.boundsSize.width + inset.right;
        break;
    }
    return clampedContentOffset({ x, view.contentOffset.y });
}

} // namespace corvella
