#pragma once

#include "screens/home/ZoomAndSnapFlowLayout.h"

#include <benchmark/benchmark.h>

namespace corvella {

// Scrolls the person strip's layout as its host does, one step at a time:
// move the offset, ask about the bounds change, prepare (which announces the
// centred row) and lay out the visible rectangle. Steps of 7 points sweep
// across items, gaps and the zoom range, and start again past the end.
class CarouselScroll
{
public:
    // `asksForContext`: also fetch the invalidation context on each bounds
    // change, as a host that invalidates only part of its layout would.
    CarouselScroll(ZoomAndSnapFlowLayout &layout, const CollectionViewState &view, bool asksForContext)
        : m_layout(layout)
        , m_view(view)
        , m_asksForContext(asksForContext)
    {
        m_layout.setCollectionView(m_view);
        m_layout.prepareLayout();
        m_lastOffset = m_layout.clampedContentOffset({ 1e12, 0.0 }).x;
    }

    void step()
    {
        m_offset += 7.0;
        if (m_offset > m_lastOffset)
            m_offset = 0.0;
        m_view.contentOffset.x = m_offset;
        const Rect bounds { m_view.contentOffset, m_view.boundsSize };
        m_layout.setCollectionView(m_view);
        if (m_layout.shouldInvalidateLayoutForBoundsChange(bounds)) {
            if (m_asksForContext)
                benchmark::DoNotOptimize(m_layout.invalidationContextForBoundsChange(bounds));
            m_layout.prepareLayout();
        }
        auto attributes = m_layout.layoutAttributesForElementsInRect(Rect { m_view.contentOffset, m_view.frameSize });
        benchmark::DoNotOptimize(attributes.data());
    }

private:
    ZoomAndSnapFlowLayout &m_layout;
    CollectionViewState m_view;
    bool m_asksForContext;
    double m_lastOffset = 0.0;
    double m_offset = 0.0;
};

} // namespace corvella
