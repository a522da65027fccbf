#include "CarouselScroll.h"
#include "screens/home/ZoomAndSnapFlowLayout.h"

#include <benchmark/benchmark.h>

namespace corvella {
namespace {

// One scroll step of the person strip as its host runs it; the strip holds
// `state.range(0)` persons.
void carouselScrollStep(benchmark::State &state)
{
    const int items = static_cast<int>(state.range(0));
    int announcedRow = 0;
    ZoomAndSnapFlowLayout layout(false, [&announcedRow](int row) { announcedRow = row; });
    CarouselScroll scroll(layout, CollectionViewState { { 375.0, 80.0 }, { 375.0, 80.0 }, {}, {}, items }, true);
    for (auto _ : state) {
        scroll.step();
        benchmark::DoNotOptimize(announcedRow);
    }
}
BENCHMARK(carouselScrollStep)->Arg(10)->Arg(1000);

} // namespace
} // namespace corvella

BENCHMARK_MAIN();
