// Speed of the calculator's hot paths: a keystroke runs on every key press,
// a stepper press parses and formats locale currency texts, the receipt
// formats a date.
#include "core/Keystroke.h"
#include "core/Locale.h"
#include "core/MemorySettingsBackend.h"
#include "core/Receipt.h"
#include "core/SettingsStore.h"
#include "core/TipCalculator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace corvella {
namespace {

constexpr std::array<const char *, 3> benchLocales = { "en_US", "de_DE", "ar_SA" };

struct Calculator
{
    explicit Calculator(const char *name)
        : locale(name)
    {
        calculator.setUp();
        calculator.splitPerson(2);
        for (const char32_t key : std::u32string_view(U"1234.5"))
            static_cast<void>(typeAtEnd(calculator, key));
    }

    Locale locale;
    SettingsStore store { std::make_shared<MemorySettingsBackend>() };
    TipCalculator calculator { store, [this] { return locale; } };
};

// Two keystrokes per iteration: a digit through the keypad gate, the filter
// and the recalculation, then the delete key, which takes the same path but
// the gate.
void keystrokes(benchmark::State &state)
{
    Calculator bench(benchLocales[static_cast<std::size_t>(state.range(0))]);
    state.SetLabel(bench.locale.name());
    for (auto _ : state) {
        benchmark::DoNotOptimize(typeAtEnd(bench.calculator, U'7'));
        benchmark::DoNotOptimize(deleteAtEnd(bench.calculator));
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void stepperPress(benchmark::State &state)
{
    Calculator bench(benchLocales[static_cast<std::size_t>(state.range(0))]);
    state.SetLabel(bench.locale.name());
    double value = 0.0;
    bool up = true;
    for (auto _ : state) {
        value += up ? 1.0 : -1.0;
        up = !up;
        bench.calculator.steperTip(value);
        benchmark::DoNotOptimize(bench.calculator.lblTotalBill().data());
    }
}

void receipt(benchmark::State &state)
{
    Calculator bench(benchLocales[static_cast<std::size_t>(state.range(0))]);
    state.SetLabel(bench.locale.name());
    const auto date = std::chrono::year { 2026 } / std::chrono::December / 15;
    for (auto _ : state)
        benchmark::DoNotOptimize(receiptText(bench.calculator, date, bench.locale));
}

constexpr int repetitions = 10;

BENCHMARK(keystrokes)->DenseRange(0, 2)->Repetitions(repetitions)->ReportAggregatesOnly(true);
BENCHMARK(stepperPress)->DenseRange(0, 2)->Repetitions(repetitions)->ReportAggregatesOnly(true);
BENCHMARK(receipt)->DenseRange(0, 2)->Repetitions(repetitions)->ReportAggregatesOnly(true);

} // namespace
} // namespace corvella

BENCHMARK_MAIN();
