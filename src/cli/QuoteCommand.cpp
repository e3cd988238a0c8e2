/*
 * Runs the quote subcommand. It loads the bundle's fee schedules, parses the estate value, looks
 * up the NSW professional and filing schedules in force at `now`, and builds a Quote. The quote is
 * printed as text or JSON, warnings go to the error stream, and a PDF is written if asked for.
 * Failing to load or find the fee tables, or an invalid amount, gives status 1; a missing value is
 * a usage error.
 */
#include <ostream>
#include <string>

#include "calculator/EstateValueParser.hpp"
#include "calculator/QuoteBuilder.hpp"
#include "calculator/QuoteTexts.hpp"
#include "calculator/QuoteWarnings.hpp"
#include "cli/Arguments.hpp"
#include "cli/CommandInputs.hpp"
#include "cli/Commands.hpp"
#include "cli/PdfOutput.hpp"
#include "cli/TextLayout.hpp"
#include "data/BundledScheduleLoader.hpp"
#include "data/FeeScheduleRegistry.hpp"
#include "domain/Calendar.hpp"
#include "domain/Text.hpp"
#include "domain/json/Json.hpp"
#include "pdf/QuotePDFRenderer.hpp"

namespace corvane::cli {

namespace {

void printQuote(std::ostream& out, const Quote& quote) {
    printLine(out, "Probate cost estimate \u2014 " + std::string(displayName(quote.input.jurisdiction)));
    if (quote.input.matterReference) {
        printLine(out, "Matter reference: " + escapeControlCharacters(*quote.input.matterReference));
    }
    printLine(out, lineItem("Estate value", quote.input.grossValue.formattedAUD()));
    printLine(out, "");
    printLine(out, lineItem("Professional fee", quote.professionalFee.formattedAUD()));
    // The GST line appears only when includeGST is set, which is whenever --no-gst is absent.
    if (quote.input.includeGST)
        printLine(out, lineItem(QuoteTexts::gstLabel(), quote.professionalFeeGST.formattedAUD()));
    printLine(out, lineItem("Filing fee", quote.filingFee.formattedAUD()));
    // The filing fee is always followed by its GST-exempt note.
    printLine(out, "  GST exempt");
    printLine(out, lineItem("Total", quote.total.formattedAUD()));
    printLine(out, "");
    printLine(out, "Sources");
    // Both schedules are listed the same way: the wrapped citation, its link and the day it took
    // effect.
    for (const ScheduleRef* ref : {&quote.citations.professionalSchedule, &quote.citations.filingSchedule}) {
        printLine(out, wrapText(ref->sourceCitation, 78, "  "));
        printLine(out, "    " + ref->sourceUrl);
        // Schedules take effect on days of the jurisdiction.
        printLine(out, "    in force from " + timeZone(quote.input.jurisdiction).longDate(ref->effectiveFrom));
    }
    printLine(out, "");
    // As on the PDF: the day of the calculation in the user's own time zone.
    printLine(out, "Calculated " + TimeZone::local().longDate(quote.calculatedAt));
    printLine(out, wrapText(QuoteTexts::disclaimer));
}

}  // namespace

int runQuote(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const Arguments parsed = Arguments::parse(
        args, {{"no-gst", false}, {"matter", true}, {"now", true}, {"bundle", true}, {"pdf", true}, {"json", false}},
        1);
    // Only presence is checked here. The value is parsed after the schedules load, so a missing
    // fee table is reported before a malformed amount.
    if (parsed.positionals().empty()) throw usageError("Missing the estate VALUE, e.g. corvane quote 1234567.89");
    const Instant now = nowFrom(parsed);

    FeeScheduleRegistry registry;
    try {
        registry = FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(bundleFrom(parsed)));
    } catch (const BundledScheduleLoader::LoadError& error) {
        // Both load failures add the same fee-tables-unavailable text below the error's own
        // message.
        throw ExitError(1, std::string(error.what()) + "\n" + QuoteTexts::feeTablesUnavailable());
    } catch (const std::system_error& error) {
        throw ExitError(1, std::string(error.what()) + "\n" + QuoteTexts::feeTablesUnavailable());
    }

    const auto value = EstateValueParser{}.parse(parsed.positionals().front());
    if (!value) throw ExitError(1, std::string(QuoteTexts::invalidAmount));

    const Jurisdiction jurisdiction = Jurisdiction::nsw;
    const ProgressiveSchedule* professional = nullptr;
    const SteppedSchedule* filing = nullptr;
    try {
        // These point into `registry`, which lives until the function returns, so they stay valid
        // for the build.
        professional = &registry.professional(jurisdiction, now);
        filing = &registry.filing(jurisdiction, now);
    } catch (const FeeScheduleRegistry::LookupError&) {
        throw ExitError(1, QuoteTexts::feeTablesUnavailable());
    }

    std::optional<std::string> matter = parsed.value("matter");
    if (matter && matter->empty()) matter.reset();
    // GST is included unless --no-gst is given, and an empty --matter counts as none.
    const EstateInput input{*value, matter, !parsed.flag("no-gst"), now, jurisdiction};
    const Quote quote = QuoteBuilder{}.build(input, *professional, *filing, now);

    if (parsed.flag("json")) {
        out << json::encode(quote, true) << '\n';
    } else {
        printQuote(out, quote);
    }
    printWarnings(err, quoteWarnings(quote));
    // The lambda captures `quote` by reference; savePdf calls it before this function returns.
    if (const auto pdf = parsed.value("pdf")) savePdf(*pdf, [&] { return QuotePDFRenderer().render(quote); });
    return 0;
}

}  // namespace corvane::cli
