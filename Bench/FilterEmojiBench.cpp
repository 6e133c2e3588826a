// The emoji filter on a long ranking cell (a third of its bytes emoji of the four kinds, the rest Chinese and Latin
// text) of 16 KB to 4 MB: `FilterEmoji`, one pass that moves the kept bytes forward, beside an erase-in-place loop
// over the same recognition (`EmojiLengthAt`) as a plain baseline, which moves the rest of the text at every
// removal. The complexity fits show the one linear and the other quadratic in the cell's size:
//   build/Bench/bench_FilterEmojiBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

namespace {

std::string cellOf(std::size_t size) {
    static const std::string piece = "名\xF0\x9F\x98\x80" "ab\xE2\x98\x80" "字1\xE2\x83\xA3" "cd\xC2\xA9";
    std::string cell;
    cell.reserve(size + piece.size());
    while (cell.size() < size)
        cell += piece;
    return cell;
}

void eraseInPlace(std::string& text) {
    for (std::size_t n = 0; n < text.size();) {
        const std::size_t length = EmojiLengthAt(text, n);
        if (length)
            text.erase(n, length);
        else
            ++n;
    }
    if (text.empty()) text = "????";
}

template <void (*Filter)(std::string&)>
void run(benchmark::State& state) {
    const std::string cell = cellOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string text = cell;
        Filter(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_FilterEmoji(benchmark::State& state) { run<FilterEmoji>(state); }
void BM_EraseInPlaceBaseline(benchmark::State& state) { run<eraseInPlace>(state); }

BENCHMARK(BM_FilterEmoji)->RangeMultiplier(4)->Range(16 << 10, 4 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
// The baseline stops at 1 MB: at 4 MB one call takes tens of seconds.
BENCHMARK(BM_EraseInPlaceBaseline)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);

} // namespace
