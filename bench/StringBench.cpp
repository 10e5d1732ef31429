// Removing, replacing and splitting are one pass each: ten times the text may cost fifteen times the time.
#include <benchmark/benchmark.h>

#include "WarmHeap.h"
#include "platform/shared/TString.h"

namespace {

// Repeats a 7-character word until the size is reached: for 10,000 that is 1,429 words, or 10,003
// characters.
template <class Operation>
void OnText(benchmark::State& state, Operation operation) {
    std::string words;
    while (words.size() < static_cast<size_t>(state.range(0)))
        words += "charge,";
    const Util::TString original(words);
    for (auto _ : state) {
        // Each pass needs a fresh copy, since removing or replacing changes the text. The copying
        // is timed too.
        Util::TString text = original;
        benchmark::DoNotOptimize(operation(text));
    }
}

int RemoveChar(Util::TString& text) {
    return text.TStringRemoveChar(',', Util::kMatchCase);
}
// The replacement contains a comma itself, so the search must go on behind it.
int ReplaceAll(Util::TString& text) {
    return text.TStringReplaceAll(",", ", ", Util::kMatchCase);
}
int64_t Split(Util::TString& text) {
    std::vector<Util::TString> tokens;
    return text.SplitTString(",", tokens);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    // Gives 10,000, 100,000 and 1,000,000 characters.
    benchmark->RangeMultiplier(10)->Range(10'000, 1'000'000);
}

BENCHMARK_CAPTURE(OnText, RemoveChar, RemoveChar)->Apply(Sizes);
BENCHMARK_CAPTURE(OnText, ReplaceAll, ReplaceAll)->Apply(Sizes);
BENCHMARK_CAPTURE(OnText, Split, Split)->Apply(Sizes);

}  // namespace
