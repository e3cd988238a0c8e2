#include <benchmark/benchmark.h>

#include "pdf/QuotePDFRenderer.hpp"

namespace corvane {
namespace {

Money aud(std::string_view text) {
    return Money{*Decimal::parse(text)};
}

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
    const QuotePDFRenderer renderer(TimeZone::sydney());
    const Quote quote = benchQuote();
    for (auto _ : state) {
        auto pdf = renderer.render(quote);
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK(BM_QuotePdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace corvane
