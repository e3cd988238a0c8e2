// The probate tool's work on every keystroke in the estate field: the grouped text stored, the
// value parsed, the schedules of the day chosen, the quote built, and the PDF the export row
// offers rendered afresh. It must stay below 2 ms, so that typing never lags.

#include <benchmark/benchmark.h>

#include "domain/Instant.hpp"
#include "ui/QuoteViewModel.hpp"

namespace {

using corvane::ui::QuoteViewModel;

QuoteViewModel makeViewModel() {
    const corvane::Instant now = corvane::instantFromUTCDate(2025, 9, 1);
    return QuoteViewModel(corvane::EstateValueParser{}, std::nullopt, corvane::QuoteBuilder{},
                          corvane::QuotePDFRenderer{}, corvane::DataBundle(CORVANE_BUNDLE_DIR), [now] { return now; });
}

// One typed digit: "1,234,56" becomes "1,234,567" (or back), a new quote each time.
void keystrokeWithExportPdf(benchmark::State& state) {
    QuoteViewModel vm = makeViewModel();
    vm.setMatterReference(QStringLiteral("Estate of J. Citizen"));
    const QString texts[2] = {QStringLiteral("123,456"), QStringLiteral("1234567")};
    int i = 0;
    for (auto _ : state) {
        vm.setEstateValueText(texts[i ^= 1]);
        benchmark::DoNotOptimize(vm.total());
        benchmark::DoNotOptimize(vm.exportPdf());
    }
}
BENCHMARK(keystrokeWithExportPdf)->Unit(benchmark::kMillisecond);

// The same keystroke without the PDF: what the results rows cost.
void keystrokeQuoteOnly(benchmark::State& state) {
    QuoteViewModel vm = makeViewModel();
    const QString texts[2] = {QStringLiteral("123,456"), QStringLiteral("1234567")};
    int i = 0;
    for (auto _ : state) {
        vm.setEstateValueText(texts[i ^= 1]);
        benchmark::DoNotOptimize(vm.total());
    }
}
BENCHMARK(keystrokeQuoteOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
