// The family tree of a large family (about two hundred people): built as data from the
// survivors and the distribution, then laid out by Graphviz and drawn as SVG. The app redraws it
// as the user types, so the whole should stay well under 200 ms.

#include <benchmark/benchmark.h>

#include "BenchFamilies.hpp"
#include "data/DataBundle.hpp"
#include "domain/Calendar.hpp"
#include "domain/PersonNames.hpp"
#include "domain/Survivors.hpp"
#include "intestacy/FamilyTree.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "tree/FamilyTreeLayout.hpp"

namespace {

using namespace corvane;
using namespace corvane::bench;

const IntestacyDataPack& dataPack() {
    static const IntestacyDataPack pack = IntestacyDataPack::bundled(DataBundle(CORVANE_BUNDLE_DIR));
    return pack;
}

const Instant now = benchNow();

struct Family {
    Survivors survivors;
    Distribution distribution;
    PersonNames names;
};

const Family& family() {
    static const Family f = [] {
        Family out{largeFamily(), {}, {}};
        const auto result = IntestacyEngine{}.distribute(out.survivors, dataPack(), now, now, TimeZone::sydney());
        if (const Distribution* d = result.computedDistribution()) out.distribution = *d;
        out.names = PersonNames::of(out.survivors);
        return out;
    }();
    return f;
}

void BM_FamilyTree_BuildGraph(benchmark::State& state) {
    const Family& f = family();
    for (auto _ : state) {
        auto tree = buildFamilyTree(f.survivors, f.distribution, f.names);
        benchmark::DoNotOptimize(tree);
    }
    state.counters["nodes"] = static_cast<double>(buildFamilyTree(f.survivors, f.distribution, f.names).nodes.size());
}
BENCHMARK(BM_FamilyTree_BuildGraph)->Unit(benchmark::kMicrosecond);

void BM_FamilyTree_BuildAndLayOut(benchmark::State& state) {
    const Family& f = family();
    for (auto _ : state) {
        const FamilyTreeLayout layout(buildFamilyTree(f.survivors, f.distribution, f.names));
        benchmark::DoNotOptimize(layout.width());
    }
}
BENCHMARK(BM_FamilyTree_BuildAndLayOut)->Unit(benchmark::kMillisecond);

void BM_FamilyTree_BuildLayOutAndDrawSvg(benchmark::State& state) {
    const Family& f = family();
    for (auto _ : state) {
        const FamilyTreeLayout layout(buildFamilyTree(f.survivors, f.distribution, f.names));
        auto svg = layout.svg();
        benchmark::DoNotOptimize(svg);
    }
}
BENCHMARK(BM_FamilyTree_BuildLayOutAndDrawSvg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
