// The intestacy tool's work on every edit: recompute() of a large family (validation, the
// engine with its statutory legacy and interest, the s 132 merge) and the outcome as the results
// view reads it; and an edit made on a row of the issue editor's model (stored, recomputed and
// announced) and a letter typed in a row's name field. Each must stay below 2 ms, so that the form
// never lags.
//
// The family has 50 people: a spouse, three children of another relationship and three shared
// children, two predeceased children with eight grandchildren each (one of them predeceased with
// great-grandchildren), and siblings, parents and grandparents the spouse keeps out.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "data/DataBundle.hpp"
#include "domain/Instant.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/LinesModel.hpp"

namespace {

using namespace corvane;
using corvane::ui::IntestacyViewModel;

IntestacyViewModel::Options options() {
    IntestacyViewModel::Options o;
    o.bundle = DataBundle(std::filesystem::path(CORVANE_BUNDLE_DIR));
    o.clock = [] { return instantFromUTCDate(2025, 9, 1); };
    o.refresh = false;
    return o;
}

void enterFiftyPeople(IntestacyViewModel& vm) {
    const PersonID spouse = PersonID::generate();
    vm.setSpouses({SpouseEntry{spouse, SpouseKind::married, std::nullopt, TakerStatus::qualifying}});
    const auto alive = [](OtherParentRef parent) { return IssueLine::alive(PersonID::generate(), parent); };
    std::vector<IssueLine> issue;
    for (int i = 0; i < 3; ++i) issue.push_back(alive(OtherParentRef::other()));
    for (int i = 0; i < 3; ++i) issue.push_back(alive(OtherParentRef::survivingSpouse(spouse)));
    for (int line = 0; line < 2; ++line) {
        std::vector<IssueLine> grandchildren;
        for (int i = 0; i < 7; ++i) grandchildren.push_back(alive(OtherParentRef::other()));
        std::vector<IssueLine> greatGrandchildren;
        for (int i = 0; i < 4; ++i) greatGrandchildren.push_back(alive(OtherParentRef::other()));
        grandchildren.push_back(
            IssueLine::predeceased(PersonID::generate(), OtherParentRef::other(), std::move(greatGrandchildren)));
        issue.push_back(
            IssueLine::predeceased(PersonID::generate(), OtherParentRef::other(), std::move(grandchildren)));
    }
    vm.setIssue(std::move(issue));  // 31 people
    std::vector<IssueLine> siblings;
    for (int i = 0; i < 12; ++i) siblings.push_back(alive(OtherParentRef::other()));
    vm.setSiblings(std::move(siblings));  // 43
    const auto person = [](const char* name) {
        return ParentSurvival{Person{PersonID::generate(), name, std::nullopt}, TakerStatus::qualifying};
    };
    vm.setParents({person("Mother"), person("Father")});  // 45
    vm.setGrandparents({person("Paternal grandfather"), person("Paternal grandmother"), person("Maternal grandfather"),
                        person("Maternal grandmother")});  // 49
    vm.setDeathDate(instantFromUTCDate(2023, 6, 15));
    vm.setEstateText(QStringLiteral("1,850,000"));
}

void recomputeOfAFiftyPersonFamily(benchmark::State& state) {
    IntestacyViewModel vm(IntestacyEngine{}, SurvivorsValidator{}, options());
    enterFiftyPeople(vm);
    if (!vm.result() || !vm.result()->computedDistribution()) {
        state.SkipWithError("no distribution");
        return;
    }
    for (auto _ : state) {
        vm.recompute();
        benchmark::DoNotOptimize(vm.resultView());
    }
}
BENCHMARK(recomputeOfAFiftyPersonFamily)->Unit(benchmark::kMicrosecond);

// A great-grandchild's survival ticked and unticked on the issue editor's rows.
void anEditOnARowOfAFiftyPersonFamily(benchmark::State& state) {
    IntestacyViewModel vm(IntestacyEngine{}, SurvivorsValidator{}, options());
    enterFiftyPeople(vm);
    ui::LinesModel lines;
    lines.setViewModel(&vm);
    const QModelIndex line = lines.index(6, 0);
    const QModelIndex greatGrandchild = lines.index(0, 0, lines.index(7, 0, line));
    bool survived = true;
    for (auto _ : state) {
        survived = !survived;
        lines.setData(greatGrandchild, survived, ui::LinesModel::SurvivedThirtyDaysRole);
        benchmark::DoNotOptimize(vm.resultView());
    }
}
BENCHMARK(anEditOnARowOfAFiftyPersonFamily)->Unit(benchmark::kMicrosecond);

// A letter typed in a grandchild's name field: the name stored in the registry and the rows of
// that person told.
void aLetterOfANameInAFiftyPersonFamily(benchmark::State& state) {
    IntestacyViewModel vm(IntestacyEngine{}, SurvivorsValidator{}, options());
    enterFiftyPeople(vm);
    ui::LinesModel lines;
    lines.setViewModel(&vm);
    const QModelIndex grandchild = lines.index(3, 0, lines.index(6, 0));
    QString name;
    for (auto _ : state) {
        name = name.size() > 30 ? QString() : name + u'a';
        lines.setData(grandchild, name, ui::LinesModel::NameRole);
        benchmark::DoNotOptimize(vm.resultView());
    }
}
BENCHMARK(aLetterOfANameInAFiftyPersonFamily)->Unit(benchmark::kMicrosecond);

}  // namespace
