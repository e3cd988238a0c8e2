/*
 * Times rendering a fee quote and a twenty-taker distribution to PDF, one benchmark each.
 * benchQuote and benchDistribution build their documents once, before the timed loop, so each
 * iteration measures only the renderer's render call. DoNotOptimize keeps each produced PDF from
 * being discarded as unused. Both benchmarks report in milliseconds and run five repetitions,
 * printing only the aggregate rows.
 */
#include <benchmark/benchmark.h>

#include "pdf/DistributionPDFRenderer.hpp"
#include "pdf/QuotePDFRenderer.hpp"

namespace corvane {
namespace {

// The parse result is dereferenced unchecked, so this is only for fixed literals known to parse as
// decimals.
Money aud(std::string_view text) {
    return Money{*Decimal::parse(text)};
}

// Fields are set directly, with no builder, and the amounts are kept consistent by hand: the GST
// is 10% of 11020.23 rounded to cents (1102.02), and 11020.23 + 1102.02 + 1402 = 13524.25.
Quote benchQuote() {
    Quote q;
    q.input.grossValue = aud("1250000");
    q.input.matterReference = "Estate of J. Citizen 2025/0412";
    q.input.includeGST = true;
    q.input.applicationDate = *parseISO8601("2025-03-01");
    q.professionalFee = aud("11020.23");
    q.professionalFeeGST = aud("1102.02");
    q.filingFee = aud("1402");
    q.total = aud("13524.25");
    // The citation is brace-initialised positionally, so the values must follow the member order
    // of its type.
    q.citations.professionalSchedule = {
        "nsw.professional.2025", "Maximum professional costs",
        "Legal Profession Uniform Law Application Regulation 2015 (NSW), cl 26 and Sch 3 Pt 1",
        "http://classic.austlii.edu.au/au/legis/nsw/consol_reg/lpular2015497/sch3.html", *parseISO8601("2015-07-01")};
    q.citations.filingSchedule = {
        "nsw.filing.2025", "Supreme Court of NSW filing fee",
        "Civil Procedure Regulation 2017 (NSW), Sch 1 — Supreme Court probate filing fees from 1 July 2025",
        "http://www.supremecourt.nsw.gov.au/", *parseISO8601("2025-07-01")};
    q.calculatedAt = *parseISO8601("2025-03-01T00:30:00Z");
    return q;
}

void BM_QuotePdf(benchmark::State& state) {
    // The renderer is built once outside the loop, so its construction is not part of the timing.
    const QuotePDFRenderer renderer(TimeZone::sydney());
    const Quote quote = benchQuote();
    for (auto _ : state) {
        auto pdf = renderer.render(quote);
        benchmark::DoNotOptimize(pdf);
    }
}
// Five repetitions with aggregates only prints the mean, median and spread of the runs rather than
// each run.
BENCHMARK(BM_QuotePdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Twenty takers, each in two capacities, with every kind of note and a statutory legacy's data.
Distribution benchDistribution() {
    Distribution d;
    d.netIntestateEstate = aud("2000000");
    d.deathDate = *parseISO8601("2025-01-10");
    d.calculatedAt = *parseISO8601("2025-03-01T00:30:00Z");
    // Each taker gets two shares of 50000 totalling 100000, so twenty of them add up to the
    // 2000000 net estate set above.
    for (int i = 0; i < 20; ++i) {
        d.entitlements.push_back(
            {Person{PersonID::generate(), "Cousin " + std::to_string(i + 1), std::nullopt},
             "Aunt/Uncle + First cousin",
             {{"Aunt/Uncle share", aud("50000"), "s 131(2)"}, {"First cousin share", aud("50000"), "s 131(3)"}},
             aud("100000")});
    }
    // The offset note is the only one here that takes arguments, a jurisdiction name and an
    // amount.
    d.infoNotes = {DistributionNote::s140NoHotchpot(), DistributionNote::s138MinorsVestImmediately(),
                   DistributionNote::s115to121SpousePreferentialAcquisition(),
                   DistributionNote::s107_2EstateWouldHavePassedToState(),
                   DistributionNote::s106_3InterjurisdictionalOffsetApplied("Victoria", aud("12345.6"))};
    // This is a positional aggregate, so the order of the values, including the two left empty,
    // must match the member order of its type.
    d.scheduleRefs = {"2024-Q4",
                      *Decimal::parse("138.8"),
                      "2005-Q4",
                      *parseISO8601("2025-01-29"),
                      std::nullopt,
                      std::nullopt,
                      *Decimal::parse("4.35"),
                      *parseISO8601("2024-12-10"),
                      2026,
                      *Decimal::parse("6.35")};
    return d;
}

// The renderer is default-constructed, unlike the quote renderer, which is given the Sydney zone.
void BM_DistributionPdf20Entitlements(benchmark::State& state) {
    const DistributionPDFRenderer renderer;
    const Distribution distribution = benchDistribution();
    for (auto _ : state) {
        auto pdf = renderer.render(distribution);
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK(BM_DistributionPdf20Entitlements)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace corvane
