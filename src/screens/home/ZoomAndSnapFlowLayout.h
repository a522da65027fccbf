#pragma once

#include "screens/home/FlowLayout.h"

#include <functional>

namespace corvella {

// The person strip's layout: a one-row horizontal strip whose insets let the
// first and the last item reach the middle, where the item under the middle
// is enlarged (up to 1.9 times) and drawn on top, and a scroll always comes to
// rest with the nearest item exactly in the middle. Every preparation
// announces the row under the middle through the owner's callback; between
// two items nothing is announced, so the owner keeps its last count.
class ZoomAndSnapFlowLayout final : public FlowLayout
{
public:
    using RowAnnouncer = std::function<void(int row)>;

    static constexpr double activeDistance = 30.0;
    static constexpr double zoomFactor = 0.9;
    static constexpr double phoneItemSide = 35.0;
    static constexpr double padItemSide = 50.0;
    static constexpr double lineSpacing = 10.0;

    explicit ZoomAndSnapFlowLayout(bool isPad, RowAnnouncer announceRow = {});

    void setRowAnnouncer(RowAnnouncer announceRow) { m_announceRow = std::move(announceRow); }
    // The pad's larger items or the phone's; the next preparation places them.
    void setPadItems(bool isPad);

    void prepareLayout() override;
    [[nodiscard]] std::vector<LayoutAttributes> layoutAttributesForElementsInRect(const Rect &rect) const override;
    [[nodiscard]] Point targetContentOffsetForProposedContentOffset(Point proposed, Point velocity) const override;
    // Always: the zoom and the announced row follow every scroll step.
    [[nodiscard]] bool shouldInvalidateLayoutForBoundsChange(const Rect &newBounds) const override;
    [[nodiscard]] InvalidationContext invalidationContextForBoundsChange(const Rect &newBounds) const override;

private:
    RowAnnouncer m_announceRow;
};

} // namespace corvella
