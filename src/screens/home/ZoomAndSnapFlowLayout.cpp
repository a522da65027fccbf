#include "screens/home/ZoomAndSnapFlowLayout.h"

#include <cmath>
#include <limits>
#include <utility>

namespace corvella {

ZoomAndSnapFlowLayout::ZoomAndSnapFlowLayout(bool isPad, RowAnnouncer announceRow)
    : m_announceRow(std::move(announceRow))
{
    setPadItems(isPad);
    setMinimumLineSpacing(lineSpacing);
}

void ZoomAndSnapFlowLayout::setPadItems(bool isPad)
{
    const double side = isPad ? padItemSide : phoneItemSide;
    setItemSize({ side, side });
}

void ZoomAndSnapFlowLayout::prepareLayout()
{
    if (const auto &view = collectionView()) {
        // Room for exactly one row, and enough on each side for the first and
        // the last item to reach the middle.
        const EdgeInsets &adjusted = view->adjustedContentInset;
        const double vertical = (view->frameSize.height - adjusted.top - adjusted.bottom - itemSize().height) * 0.5;
        const double horizontal = (view->frameSize.width - adjusted.right - adjusted.left - itemSize().width) * 0.5;
        setSectionInset({ vertical, horizontal, vertical, horizontal });

        const Rect visible { view->contentOffset, view->boundsSize };
        if (const auto row = itemAtPoint(visible.center()); row && m_announceRow)
            m_announceRow(*row);
    }
    FlowLayout::prepareLayout();
}

std::vector<LayoutAttributes> ZoomAndSnapFlowLayout::layoutAttributesForElementsInRect(const Rect &rect) const
{
    const auto &view = collectionView();
    if (!view)
        return {};
    auto attributes = FlowLayout::layoutAttributesForElementsInRect(rect);

    const Rect visible { view->contentOffset, view->frameSize };
    const double middle = visible.midX();
    for (auto &item : attributes) {
        if (!item.frame.intersects(visible))
            continue;
        const double distance = std::abs(middle - item.center().x);
        if (distance < activeDistance) {
            const double zoom = 1.0 + zoomFactor * (1.0 - distance / activeDistance);
            item.transform = Scale3D { zoom, zoom, 1.0 };
            item.zIndex = static_cast<int>(std::lround(zoom));
        }
    }
    return attributes;
}

Point ZoomAndSnapFlowLayout::targetContentOffsetForProposedContentOffset(Point proposed, Point /*velocity*/) const
{
    const auto &view = collectionView();
    if (!view)
        return {};
    const Rect target { { proposed.x, 0.0 }, view->frameSize };
    const auto attributes = FlowLayout::layoutAttributesForElementsInRect(target);
    // Nothing to snap to (no items, or a proposal past the content): rest at
    // the nearest offset the content allows.
    if (attributes.empty())
        return clampedContentOffset(proposed);

    const double halfWidth = view->frameSize.width * 0.5;
    const double middle = proposed.x + halfWidth;
    double adjustment = std::numeric_limits<double>::max();
    double nearestCenter = middle;
    for (const auto &item : attributes) {
        // Strictly nearer only: on a tie the earlier item keeps the middle.
        const double candidate = item.center().x - middle;
        if (std::abs(candidate) < std::abs(adjustment)) {
            adjustment = candidate;
            nearestCenter = item.center().x;
        }
    }
    // proposed + adjustment, written so the rest offset is exact: adding the
    // adjustment back would leave rounding dust (5e-15 instead of 0).
    return Point { nearestCenter - halfWidth, proposed.y };
}

bool ZoomAndSnapFlowLayout::shouldInvalidateLayoutForBoundsChange(const Rect & /*newBounds*/) const
{
    return true;
}

InvalidationContext ZoomAndSnapFlowLayout::invalidationContextForBoundsChange(const Rect &newBounds) const
{
    InvalidationContext context = FlowLayout::invalidationContextForBoundsChange(newBounds);
    const auto &view = collectionView();
    context.invalidateFlowLayoutDelegateMetrics = !view || newBounds.size != view->boundsSize;
    return context;
}

} // namespace corvella
