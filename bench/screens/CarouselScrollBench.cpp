#include "screens/home/ZoomAndSnapFlowLayout.h"

#include <benchmark/benchmark.h>

namespace corvella {
namespace {

// One scroll step of the person strip as its host runs it: move the offset,
// ask about the bounds change, prepare (which announces the centred row) and
// lay out the visible rectangle. Steps of 7 points sweep across items, gaps
// and the zoom range; the strip holds `state.range(0)` persons.
void carouselScrollStep(benchmark::State &state)
{
    const int items = static_cast<int>(state.range(0));
    int announcedRow = 0;
    ZoomAndSnapFlowLayout layout(false, [&announcedRow](int row) { announcedRow = row; });
    CollectionViewState view{{375.0, 80.0}, {375.0, 80.0}, {}, {}, items};
    layout.setCollectionView(view);
    layout.prepareLayout();
    const double lastOffset = layout.clampedContentOffset({1e12, 0.0}).x;

    double offset = 0.0;
    for (auto _ : state) {
        offset += 7.0;
        if (offset > lastOffset)
            offset = 0.0;
        view.contentOffset.x = offset;
        const Rect bounds{view.contentOffset, view.boundsSize};
        layout.setCollectionView(view);
        if (layout.shouldInvalidateLayoutForBoundsChange(bounds)) {
            benchmark::DoNotOptimize(layout.invalidationContextForBoundsChange(bounds));
            layout.prepareLayout();
        }
        auto attributes = layout.layoutAttributesForElementsInRect(Rect{view.contentOffset, view.frameSize});
        benchmark::DoNotOptimize(attributes.data());
        benchmark::DoNotOptimize(announcedRow);
    }
}
BENCHMARK(carouselScrollStep)->Arg(10)->Arg(1000);

} // namespace
} // namespace corvella

BENCHMARK_MAIN();
