// The super tool's work on every keystroke: one edit of an amount field (grouping, the three
// amounts read, the refusal check, the calculation) and the result as the results view reads it.
// It must stay far below 2 ms, so that typing never lags.

#include <benchmark/benchmark.h>

#include "ui/SuperBenefitsViewModel.hpp"

namespace {

using corvane::ui::SuperBenefitsViewModel;

void recomputeAfterAnEdit(benchmark::State& state) {
    SuperBenefitsViewModel vm;
    vm.selectRecipient(QStringLiteral("adultIndependentChild"));
    vm.editAmount(SuperBenefitsViewModel::TaxFree, QStringLiteral("10,000"));
    vm.editAmount(SuperBenefitsViewModel::Untaxed, QStringLiteral("50,000.55"));
    // Two texts that differ, so that every edit is a real change with a new result.
    const QString texts[2] = {QStringLiteral("1234567"), QStringLiteral("7654321.5")};
    int i = 0;
    for (auto _ : state) {
        vm.editAmount(SuperBenefitsViewModel::Taxed, texts[i ^= 1]);
        benchmark::DoNotOptimize(vm.resultPresentation());
    }
}
BENCHMARK(recomputeAfterAnEdit)->Unit(benchmark::kMicrosecond);

void recomputeOfTheRefusal(benchmark::State& state) {
    SuperBenefitsViewModel vm;
    vm.selectRecipient(QStringLiteral("otherNonDependant"));
    for (auto _ : state) {
        vm.recompute();
        benchmark::DoNotOptimize(vm.outOfScopeMessage());
    }
}
BENCHMARK(recomputeOfTheRefusal)->Unit(benchmark::kMicrosecond);

}  // namespace
