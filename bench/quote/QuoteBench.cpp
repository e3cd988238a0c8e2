// Parsing plus building one quote, and one super calculation: the work done on every keystroke.

#include <benchmark/benchmark.h>

#include "calculator/EstateValueParser.hpp"
#include "calculator/QuoteBuilder.hpp"
#include "data/BundledScheduleLoader.hpp"
#include "data/FeeScheduleRegistry.hpp"
#include "super/SuperAmountParser.hpp"
#include "super/SuperBenefitsCalculator.hpp"

namespace {

using namespace corvane;

// The registry and both schedules are fetched before the loop, so each iteration times only
// parsing the text and building the quote. professional and filing are references into registry,
// which stays alive as a local for the whole loop.
void parseAndBuildQuote(benchmark::State& state) {
    const auto registry = FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(DataBundle(CORVANE_BUNDLE_DIR)));
    const Instant now = instantFromUTCDate(2025, 9, 1);
    const auto& professional = registry.professional(Jurisdiction::nsw, now);
    const auto& filing = registry.filing(Jurisdiction::nsw, now);
    const EstateValueParser parser;
    const QuoteBuilder builder;
    for (auto _ : state) {
        // The result is dereferenced unchecked on the next line, so this grouped, dollar-signed
        // text must parse.
        const auto value = parser.parse("$1,234,567.89");
        const EstateInput input{*value, std::string("Estate of J. Citizen"), true, now, Jurisdiction::nsw};
        benchmark::DoNotOptimize(builder.build(input, professional, filing, now));
    }
}
BENCHMARK(parseAndBuildQuote);

void superCalculation(benchmark::State& state) {
    const SuperAmountParser parser;
    const SuperBenefitsCalculator calculator;
    const Instant now = instantFromUTCDate(2025, 9, 1);
    for (auto _ : state) {
        // The three amounts are parsed inside the loop, so their parsing is timed together with
        // the calculation.
        const SuperDeathBenefit benefit{{*parser.parse("10,000"), *parser.parse("100,000"), *parser.parse("50,000.55")},
                                        RecipientClassification::adultIndependentChild,
                                        PaymentRoute::directToBeneficiary};
        benchmark::DoNotOptimize(calculator.calculate(benefit, now));
    }
}
BENCHMARK(superCalculation);

}  // namespace

// This defines main, which runs every benchmark registered in this file.
BENCHMARK_MAIN();
