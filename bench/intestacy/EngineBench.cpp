// The Chapter 4 engine as a caller runs it for one matter: the validator, then distribute, on
// the shipped reference data with the clock passed in. Two families: a typical one and a large
// one of about two hundred people.

#include <benchmark/benchmark.h>

#include "BenchFamilies.hpp"
#include "data/DataBundle.hpp"
#include "domain/Calendar.hpp"
#include "domain/Survivors.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SurvivorsValidator.hpp"

namespace {

using namespace corvane;
using namespace corvane::bench;

DataBundle benchBundle() {
#ifdef CORVANE_BUNDLE_DIR
    return DataBundle(CORVANE_BUNDLE_DIR);
#else
    return DataBundle::main();
#endif
}

const IntestacyDataPack& dataPack() {
    static const IntestacyDataPack pack = IntestacyDataPack::bundled(benchBundle());
    return pack;
}

const Instant now = benchNow();

void runMatter(benchmark::State& state, const Survivors& survivors) {
    const IntestacyDataPack& data = dataPack();
    const TimeZone calendar = TimeZone::local();
    const SurvivorsValidator validator;
    const IntestacyEngine engine;
    if (!validator.validate(survivors, now).empty()) state.SkipWithError("the family does not validate");
    if (engine.distribute(survivors, data, now, now, calendar).computedDistribution() == nullptr) {
        state.SkipWithError("the family is not computed");
    }
    for (auto _ : state) {
        auto errors = validator.validate(survivors, now);
        benchmark::DoNotOptimize(errors);
        auto result = engine.distribute(survivors, data, now, now, calendar);
        benchmark::DoNotOptimize(result);
    }
}

void BM_TypicalFamily_ValidateAndDistribute(benchmark::State& state) {
    runMatter(state, typicalFamily());
}
BENCHMARK(BM_TypicalFamily_ValidateAndDistribute)->Unit(benchmark::kMicrosecond);

void BM_LargeFamily_ValidateAndDistribute(benchmark::State& state) {
    const Survivors s = largeFamily();
    state.counters["people"] = countPeople(s);
    runMatter(state, s);
}
BENCHMARK(BM_LargeFamily_ValidateAndDistribute)->Unit(benchmark::kMicrosecond);

// The same typical matter through the overload that takes the process's calendar each call.
void BM_TypicalFamily_DistributeWithLocalCalendarLookup(benchmark::State& state) {
    const Survivors s = typicalFamily();
    const IntestacyDataPack& data = dataPack();
    for (auto _ : state) {
        auto result = IntestacyEngine{}.distribute(s, data, now, now);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TypicalFamily_DistributeWithLocalCalendarLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
