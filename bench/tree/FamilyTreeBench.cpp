// The family tree of a large family (about two hundred people): built as data from the
// survivors and the distribution, then laid out by Graphviz and drawn as SVG. The app redraws it
// as the user types, so the whole should stay well under 200 ms.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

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

const IntestacyDataPack& dataPack() {
    static const IntestacyDataPack pack = IntestacyDataPack::bundled(DataBundle(CORVANE_BUNDLE_DIR));
    return pack;
}

PersonID pid(int n) {
    char text[37];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
    return *PersonID::fromString(text);
}

Person person(int n) {
    return Person{pid(n), "Person " + std::to_string(n), std::nullopt};
}

const TakerStatus ok{true, false};
const Instant now = *parseISO8601("2025-06-30T00:00:00Z");

Survivors base(const char* netEstate) {
    Survivors s;
    s.deathDate = *parseISO8601("2023-08-14T00:00:00+10:00");
    s.netIntestateEstate = Money{*Decimal::parse(netEstate)};
    return s;
}

// Six generations of issue under a predeceased line, living lines beside them; some people
// reached twice (s 132).
std::vector<IssueLine> descendants(int generation, int& next, int fanOut) {
    std::vector<IssueLine> lines;
    for (int i = 0; i < fanOut; ++i) {
        const int id = next++;
        if (generation < 6 && i == 0) {
            lines.push_back(
                IssueLine::predeceased(pid(id), OtherParentRef::other(), descendants(generation + 1, next, 3)));
        } else if (generation < 5 && i == 1) {
            lines.push_back(
                IssueLine::predeceased(pid(id), OtherParentRef::other(), descendants(generation + 1, next, 2)));
        } else {
            lines.push_back(IssueLine::alive(pid(id), OtherParentRef::other(), ok));
        }
    }
    return lines;
}

int countPeople(const std::vector<IssueLine>& lines) {
    int n = 0;
    for (const auto& line : lines) {
        ++n;
        if (const auto* p = std::get_if<IssueLine::Predeceased>(&line.value)) n += countPeople(p->descendants);
    }
    return n;
}

Survivors largeFamily() {
    Survivors s = base("9876543.21");
    s.spouses = {SpouseEntry{pid(1), SpouseKind::married, std::nullopt, ok}};
    int next = 100;
    s.issue = descendants(1, next, 4);
    // The same grandchildren reached again through a second line.
    s.issue.push_back(IssueLine::predeceased(pid(next++), OtherParentRef::survivingSpouse(pid(1)),
                                             {IssueLine::alive(pid(104), OtherParentRef::other(), ok),
                                              IssueLine::alive(pid(105), OtherParentRef::other(), ok)}));
    next = 1000;
    for (int i = 0; i < 6; ++i) {
        std::vector<IssueLine> children;
        for (int j = 0; j < 4; ++j) children.push_back(IssueLine::alive(pid(next++), OtherParentRef::other(), ok));
        s.siblings.push_back(IssueLine::predeceased(pid(next++), OtherParentRef::other(), std::move(children)));
    }
    s.siblings.push_back(IssueLine::alive(pid(104), OtherParentRef::other(), ok));  // also an issue taker
    s.parents = {ParentSurvival{person(10), ok}, ParentSurvival{person(11), TakerStatus{false, false}}};
    s.grandparents = {ParentSurvival{person(12), ok}, std::nullopt, ParentSurvival{person(13), ok}, std::nullopt};
    next = 2000;
    for (int i = 0; i < 20; ++i) {
        AuntUncleLine line{person(next++), i % 2 == 0, ok, {}};
        if (!line.alive) {
            for (int j = 0; j < 3; ++j) line.firstCousins.push_back(CousinTaker{person(next++), ok});
            line.firstCousins.push_back(CousinTaker{person(1000 + i), ok});  // also a sibling's child
        }
        s.auntsUncles.push_back(std::move(line));
    }
    s.commorientes.uncertainSurvivors = {pid(2000), pid(107)};
    return s;
}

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
