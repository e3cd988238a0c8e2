/*
 * Runs the intestacy subcommand. With --jsonl it hands off to the batch runner; otherwise it takes
 * one survivors document through validation, the engine and the chosen outputs. readDocument
 * yields the document, and any validation error stops the run with status 1 before the reference
 * data is loaded. IntestacyEngine then computes a DistributionResult, which is printed as text, as
 * JSON, or not at all when the tree goes to standard output. Warnings follow on the error stream,
 * and the tree and the PDF are written only for a computed distribution.
 */
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Arguments.hpp"
#include "cli/CommandInputs.hpp"
#include "cli/Commands.hpp"
#include "cli/IntestacyBatch.hpp"
#include "cli/IntestacySession.hpp"
#include "cli/PdfOutput.hpp"
#include "cli/TextLayout.hpp"
#include "data/FileIO.hpp"
#include "domain/Calendar.hpp"
#include "domain/PersonNames.hpp"
#include "domain/Survivors.hpp"
#include "domain/SurvivorsDocument.hpp"
#include "domain/Text.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/BranchEvaluators.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/DistributionTexts.hpp"
#include "intestacy/DistributionWarnings.hpp"
#include "intestacy/FamilyTree.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SpouseShareBreakdown.hpp"
#include "intestacy/SurvivorsFile.hpp"
#include "intestacy/SurvivorsValidator.hpp"
#include "pdf/DistributionPDFRenderer.hpp"
#include "tree/FamilyTreeLayout.hpp"

namespace corvane::cli {

namespace {

// Shown on the error stream when --pdf or --tree was asked for but the result was paused or
// refused; both cases give status 1.
constexpr std::string_view noPdfForOutcome = "Only a computed distribution has a PDF document; no file was written.";
constexpr std::string_view noTreeForOutcome = "Only a computed distribution has a family tree; no tree was written.";

// The spouse's share part by part, under the spouse's entry.
void printSpouseShare(std::ostream& out, const SpouseShareBreakdown& b, const TimeZone& zone) {
    // The caption is indented four spaces, each part six and its wrapped detail eight, so the
    // breakdown nests under the entitlement's two-space capacity lines.
    printLine(out, "    " + DistributionTexts::spouseShareCaption(b));
    for (const auto& line : DistributionTexts::spouseShareLines(b, zone)) {
        printLine(out, lineItem("      " + line.label, line.amount.formattedAUD()));
        if (!line.detail.empty()) printLine(out, wrapText(line.detail, 78, "        "));
    }
}

// Dates are shown on the jurisdiction's calendar days. Names and other texts from the input are
// shown with their control characters escaped.
void printDistribution(std::ostream& out, const Distribution& d, Instant asOf,
                       const std::optional<SpouseShareBreakdown>& spouseShare, const PersonNames& names) {
    const TimeZone& zone = TimeZone::sydney();
    // Holds the index of the entitlement that gets the breakdown. With no breakdown it stays
    // empty, and comparing an empty optional with an index is never true, so no entitlement prints
    // one.
    const std::optional<std::size_t> spouseShareAt = spouseShare ? spouseShareHolder(d) : std::nullopt;
    printLine(out, lineItem("Date of death", zone.longDate(d.deathDate)));
    printLine(out, lineItem(DistributionTexts::netEstateCaption, d.netIntestateEstate.formattedAUD()));
    for (std::size_t i = 0; i < d.entitlements.size(); ++i) {
        const Entitlement& e = d.entitlements[i];
        printLine(out, "");
        printLine(
            out, lineItem(escapeControlCharacters(DistributionTexts::takerHeading(e, names)), e.amount.formattedAUD()));
        for (const auto& c : e.capacities) {
            printLine(out, lineItem("  " + c.label + " (" + c.sectionCite + ")", c.amount.formattedAUD()));
        }
        if (spouseShareAt == i) printSpouseShare(out, *spouseShare, zone);
        // Every taker except the State of NSW is followed by its raw person id.
        if (e.person.id != BranchEvaluators::stateOfNSWPersonID())
            printLine(out, "  person " + e.person.id.raw.toString());
    }
    if (!d.infoNotes.empty()) {
        printLine(out, "");
        printLine(out, DistributionTexts::statutoryNotesCaption);
        for (const auto& note : d.infoNotes) {
            // The citation and the text are joined with an em dash before escaping, and the result
            // is wrapped at 78 columns with a two-space indent.
            printLine(out, wrapText(escapeControlCharacters(DistributionTexts::noteCitation(note) + " \u2014 " +
                                                            DistributionTexts::noteText(note)),
                                    78, "  "));
        }
    }
    printLine(out, "");
    printLine(out, DistributionTexts::auditCaption);
    printLine(out, "  " + DistributionTexts::auditLine(d.scheduleRefs));
    // A placeholder schedule prints only the audit line. The legacy-interest date, the CPI details
    // and the optional conversion and substitution notes appear only for a real schedule.
    if (!d.scheduleRefs.isPlaceholder()) {
        printLine(out, "  Legacy interest to " + zone.longDate(asOf));
        printLine(out, wrapText("CPI " + DistributionTexts::publishedIndex(d.scheduleRefs.cpiIndexValue) +
                                    " published " + zone.longDate(d.scheduleRefs.cpiPublicationDate) + "; base " +
                                    d.scheduleRefs.cpiBaseQuarter,
                                78, "  "));
        if (d.scheduleRefs.cpiBaseConversionApplied) {
            printLine(out, wrapText(*d.scheduleRefs.cpiBaseConversionApplied, 78, "  "));
        }
        if (d.scheduleRefs.ministerSubstitution) {
            printLine(out, wrapText(*d.scheduleRefs.ministerSubstitution, 78, "  "));
        }
    }
}

// Picks the outcome by which accessor returns non-null. A computed result prints its distribution;
// a paused one prints its notice, plus any provisional distribution below a rule; a refused one
// prints its reason. The subtitle, the optional matter line and the disclaimer are printed
// whatever the outcome.
void printResult(std::ostream& out, const DistributionResult& result, Instant asOf,
                 const std::optional<SpouseShareBreakdown>& spouseShare, const PersonNames& names,
                 const std::optional<std::string>& matter) {
    printLine(out, DistributionTexts::subtitle);
    printLine(out, "");
    if (matter) printLine(out, "Matter reference: " + escapeControlCharacters(*matter));
    if (const Distribution* d = result.computedDistribution()) {
        printDistribution(out, *d, asOf, spouseShare, names);
    } else if (const auto* paused = result.pausedCase()) {
        printLine(out, DistributionTexts::pausedHeadline);
        printLine(out, wrapText(DistributionTexts::pausedText));
        if (paused->provisional) {
            printLine(out, "");
            printLine(out, "----");
            printLine(out, DistributionTexts::provisionalCaption);
            // The provisional distribution gets the same spouse breakdown and names as a computed
            // one.
            printDistribution(out, *paused->provisional, asOf, spouseShare, names);
        }
    } else if (const auto* refused = result.refusedCase()) {
        printLine(out, DistributionTexts::refusedHeadline);
        printLine(out, wrapText(DistributionTexts::refusalSummary(refused->reason)));
    }
    printLine(out, "");
    printLine(out, wrapText(DistributionTexts::disclaimer));
}

// --tree: the family tree as SVG, to standard output for "-", else written atomically to the file.
void saveFamilyTree(const std::string& path, const FamilyTree& tree, std::ostream& out) {
    std::string svg;
    try {
        // The whole SVG is built before anything is written, so a layout failure gives status 1
        // and writes nothing to the file or to standard output.
        svg = FamilyTreeLayout(tree).svg();
    } catch (const FamilyTreeLayoutError& error) {
        throw ExitError(1, "Couldn't draw the family tree: " + std::string(error.what()));
    }
    if (path == "-") {
        // The SVG goes out as is, with no newline added.
        out << svg;
        return;
    }
    try {
        writeFileAtomically(path, svg);
    } catch (const std::system_error& error) {
        throw ExitError(1, "Couldn't save the family tree: " + std::string(error.what()));
    }
}

// The document: the file, or standard input for "-" or no file. Unreadable or undecodable input
// is status 2.
SurvivorsDocument readDocument(const Arguments& args, std::istream& in) {
    const auto& positionals = args.positionals();
    try {
        if (positionals.empty() || positionals.front() == "-") {
            // Standard input is read whole into memory before decoding. A bad stream gives status
            // 2; an empty one is passed on to the decoder.
            std::ostringstream buffer;
            buffer << in.rdbuf();
            if (in.bad()) throw ExitError(2, "Cannot read the survivors from standard input.");
            return decodeSurvivorsDocument(buffer.view());
        }
        return readSurvivorsFile(positionals.front());
    } catch (const SurvivorsFileError& error) {
        throw ExitError(2, error.what());
    }
}

int runSingle(const Arguments& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const Instant now = nowFrom(args);
    const Instant asOf = instantOption(args, "as-of").value_or(now);
    // The document is read before any other check, so unreadable input fails with status 2 even
    // when --tree is given empty.
    const SurvivorsDocument document = readDocument(args, in);
    const Survivors& survivors = document.survivors;
    // --matter names the matter when the document does not, or names it otherwise.
    std::optional<std::string> matter = args.value("matter");
    if (!matter) matter = document.matterReference;
    // An empty string from either source counts as no matter, so no matter line is printed.
    if (matter && matter->empty()) matter.reset();
    const PersonNames names = PersonNames::of(document);
    const std::optional<std::string> treePath = args.value("tree");
    if (treePath && treePath->empty()) throw usageError("--tree needs a file name, or - for standard output.");
    // Comparing the optional with "-" is false when --tree is absent.
    const bool treeToStandardOutput = treePath == "-";

    // Validation is against `now`, not the --as-of instant.
    const auto errors = SurvivorsValidator{}.validate(survivors, now);
    // With --json the errors also go to standard output as one JSON object. They are always listed
    // on the error stream, and the data pack is never loaded.
    if (!errors.empty()) {
        if (args.flag("json")) {
            json::Writer w(true);
            writeValidationErrors(w, errors);
            out << w.take() << '\n';
        }
        for (const auto& error : errors) err << message(error) << '\n';
        return 1;
    }

    // Loaded only after validation passes; loadDataPack reports its failures with status 1.
    const IntestacyDataPack data = loadDataPack(args);
    const TimeZone zone = TimeZone::local();
    // The engine works on the user's local calendar, while printDistribution shows dates on the
    // Sydney one.
    const DistributionResult result = IntestacyEngine{}.distribute(survivors, data, asOf, now, zone);

    // Computed for every outcome; printResult places it only under the entitlement that holds the
    // spouse's share.
    const std::optional<SpouseShareBreakdown> spouseShare = explainSpouseShare(survivors, data, asOf, zone);
    // The family tree on standard output stands there alone.
    if (treeToStandardOutput) {
        // nothing else on standard output
    } else if (args.flag("json")) {
        out << json::encode(result, true) << '\n';
    } else {
        printResult(out, result, asOf, spouseShare, names, matter);
    }
    // Warnings are printed before the tree and the PDF are attempted, whatever the outcome.
    printWarnings(err, distributionWarnings(survivors, result, data.cpiStore, asOf));

    const Distribution* distribution = result.computedDistribution();
    int status = 0;
    // A missing tree only sets the status, so the PDF is still attempted. A missing PDF returns at
    // once.
    if (treePath) {
        if (distribution == nullptr) {
            err << noTreeForOutcome << '\n';
            status = 1;
        } else {
            saveFamilyTree(*treePath, buildFamilyTree(survivors, *distribution, names), out);
        }
    }
    if (const auto pdfPath = args.value("pdf")) {
        if (distribution == nullptr) {
            err << noPdfForOutcome << '\n';
            return 1;
        }
        // The family tree is built a second time, for the PDF's details.
        DistributionReportDetails details{matter, names, spouseShare, asOf,
                                          buildFamilyTree(survivors, *distribution, names)};
        // The renderer runs inside savePdf, after the path has been checked.
        savePdf(*pdfPath, [&] { return DistributionPDFRenderer{}.render(*distribution, details); });
    }
    return status;
}

}  // namespace

int runIntestacy(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    const Arguments parsed = Arguments::parse(args,
                                              {{"jsonl", false},
                                               {"now", true},
                                               {"as-of", true},
                                               {"bundle", true},
                                               {"pdf", true},
                                               {"json", false},
                                               {"matter", true},
                                               {"tree", true}},
                                              1);
    // --jsonl refuses --json, --tree and --matter here, while --pdf is refused by the batch runner
    // itself.
    if (parsed.flag("jsonl")) {
        if (parsed.flag("json"))
            throw usageError("--json and --jsonl cannot be used together: --jsonl writes JSON lines.");
        for (const char* option : {"tree", "matter"}) {
            if (parsed.value(option)) throw usageError(std::string("--") + option + " cannot be used with --jsonl.");
        }
        return runIntestacyBatch(parsed, in, out);
    }
    return runSingle(parsed, in, out, err);
}

}  // namespace corvane::cli
