#pragma once

#include "screens/home/CollectionViewState.h"
#include "screens/home/InvalidationContext.h"
#include "screens/home/LayoutAttributes.h"
#include "screens/home/ScrollPosition.h"

#include <optional>
#include <vector>

namespace corvella {

// A horizontal strip of equal items in one row, one section: item i sits at
// x = left inset + i * (item width + line spacing), y = top inset. Positions
// come from index arithmetic, so asking about a rectangle costs the same for
// 10 items as for 1000. Subclasses refine what a pass computes through the
// virtual operations, as the screens' own layouts do.
class FlowLayout
{
public:
    FlowLayout() = default;
    FlowLayout(const FlowLayout &) = default;
    FlowLayout &operator=(const FlowLayout &) = default;
    virtual ~FlowLayout() = default;

    void setItemSize(Size size) { m_itemSize = size; }
    [[nodiscard]] Size itemSize() const { return m_itemSize; }
    void setMinimumLineSpacing(double spacing) { m_minimumLineSpacing = spacing; }
    [[nodiscard]] double minimumLineSpacing() const { return m_minimumLineSpacing; }
    void setSectionInset(EdgeInsets inset) { m_sectionInset = inset; }
    [[nodiscard]] EdgeInsets sectionInset() const { return m_sectionInset; }

    // The host scroll view; none until the layout is attached to one.
    void setCollectionView(std::optional<CollectionViewState> state) { m_collectionView = state; }
    [[nodiscard]] const std::optional<CollectionViewState> &collectionView() const { return m_collectionView; }

    // Runs before every layout pass.
    virtual void prepareLayout() { }

    // The items whose frames overlap `rect`, in row order.
    [[nodiscard]] virtual std::vector<LayoutAttributes> layoutAttributesForElementsInRect(const Rect &rect) const;
    [[nodiscard]] std::optional<LayoutAttributes> layoutAttributesForItem(int row) const;
    // The row whose frame holds `point` (left and top edges included).
    [[nodiscard]] std::optional<int> itemAtPoint(Point point) const;
    // Insets included; empty when there are no items.
    [[nodiscard]] Size collectionViewContentSize() const;

    // Where a scroll that would stop at `proposed` comes to rest.
    [[nodiscard]] virtual Point targetContentOffsetForProposedContentOffset(Point proposed, Point velocity) const;
    [[nodiscard]] virtual bool shouldInvalidateLayoutForBoundsChange(const Rect &newBounds) const;
    [[nodiscard]] virtual InvalidationContext invalidationContextForBoundsChange(const Rect &newBounds) const;

    // `offset` moved into the range the content can scroll through, with the
    // section inset of the last preparation. A host calls it after a reload
    // with fewer items so the strip never shows past its last item.
    [[nodiscard]] Point clampedContentOffset(Point offset) const;

    // The offset that brings item `row` to `position` within the visible part
    // of the bounds (inside the adjusted inset), clamped like any offset; the
    // vertical offset is kept. None for a row that does not exist.
    [[nodiscard]] std::optional<Point> contentOffsetForItem(int row, ScrollPosition position) const;

private:
    [[nodiscard]] double pitch() const { return m_itemSize.width + m_minimumLineSpacing; }
    [[nodiscard]] int itemCount() const;
    [[nodiscard]] Rect frameOfItem(int row) const;

    Size m_itemSize { 50.0, 50.0 };
    double m_minimumLineSpacing = 10.0;
    EdgeInsets m_sectionInset;
    std::optional<CollectionViewState> m_collectionView;
};

} // namespace corvella
