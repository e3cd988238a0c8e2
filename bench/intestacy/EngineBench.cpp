// The Chapter 4 engine as a caller runs it for one matter: the validator, then distribute, on
// the shipped reference data with the clock passed in. Two families: a typical one and a large
// one of about two hundred people.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/DataBundle.hpp"
#include "domain/Calendar.hpp"
#include "domain/Survivors.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SurvivorsValidator.hpp"

namespace {

using namespace corvane;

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

// A spouse, a child of another relationship, a predeceased child (of the spouse) with two
// grandchildren: the statutory legacy, its interest and a per-stirpes issue half.
Survivors typicalFamily() {
    Survivors s = base("1450000.00");
    s.personalEffects = {true, Money{*Decimal::parse("35000")}, std::string("Household contents")};
    s.spouses = {SpouseEntry{pid(1), SpouseKind::married, std::nullopt, ok}};
    s.issue = {IssueLine::alive(pid(2), OtherParentRef::other("First marriage"), ok),
               IssueLine::predeceased(pid(3), OtherParentRef::survivingSpouse(pid(1)),
                                      {IssueLine::alive(pid(4), OtherParentRef::other(), ok),
                                       IssueLine::alive(pid(5), OtherParentRef::other(), ok)})};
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
    int people = static_cast<int>(s.spouses.size()) + countPeople(s.issue) + countPeople(s.siblings) + 2 + 2;
    for (const auto& line : s.auntsUncles) people += 1 + static_cast<int>(line.firstCousins.size());
    state.counters["people"] = people;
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
