/*
 * Implements the cite subcommand. With no text it prints the whole statute citation catalogue;
 * with one text argument it splits that text into segments (catalogued citations, connecting
 * words, and labels not in the catalogue) and prints each one. Both paths print either indented
 * plain text or a single JSON object built with json::Writer. After printing, runCite checks the
 * segments: any unknown label is listed on standard error with status 1, and text with no citation
 * at all also gives status 1. The output therefore always comes before the verdict.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "citations/StatuteCitations.hpp"
#include "cli/Arguments.hpp"
#include "cli/Commands.hpp"
#include "cli/TextLayout.hpp"
#include "domain/json/Json.hpp"

namespace corvane::cli {

namespace {

// "s 137 — Crown may waive bona vacantia", then the summary and the link, indented.
void printCitation(std::ostream& out, const StatuteCitation& citation) {
    // The separator is U+2014, an em dash, written as an escape. The summary wraps at 78 columns
    // with a two-space indent so it sits under the label, and the link follows on its own indented
    // line.
    printLine(out, citation.label + " \u2014 " + citation.headnote);
    printLine(out, wrapText(citation.summary, 78, "  "));
    printLine(out, "  " + citation.url);
}

void printCatalogue(std::ostream& out, bool asJson) {
    const auto& all = StatuteCitations::all();
    if (asJson) {
        // The JSON form is one object {"citations": [...]}, with each entry written by the
        // Writer's overload for StatuteCitation.
        json::Writer w(true);
        w.beginObject();
        w.key("citations");
        w.beginArray();
        for (const auto& citation : all) w.value(citation);
        w.endArray();
        w.endObject();
        out << w.take() << '\n';
        return;
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A blank line goes between entries, never before the first or after the last.
        if (i > 0) printLine(out, "");
        printCitation(out, all[i]);
    }
}

void printSegments(std::ostream& out, const std::vector<CitationSegment>& segments, bool asJson) {
    using Kind = CitationSegment::Kind;
    if (asJson) {
        json::Writer w(true);
        w.beginObject();
        w.key("segments");
        w.beginArray();
        for (const auto& segment : segments) {
            w.beginObject();
            // Each segment becomes a one-key object whose key names its kind, e.g. {"connector":
            // "and"}. A citation segment's pointer is dereferenced, so it must be set for that
            // kind.
            switch (segment.kind) {
                case Kind::citation: w.field("citation", *segment.citation); break;
                case Kind::connector: w.field("connector", segment.text); break;
                case Kind::unknown: w.field("unknown", segment.text); break;
            }
            w.endObject();
        }
        w.endArray();
        w.endObject();
        out << w.take() << '\n';
        return;
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) printLine(out, "");
        const auto& segment = segments[i];
        switch (segment.kind) {
            case Kind::citation: printCitation(out, *segment.citation); break;
            case Kind::connector: printLine(out, "\"" + segment.text + "\""); break;
            // Unknown text is echoed in quotes with the note, so the reader sees it in place among
            // the known entries.
            case Kind::unknown: printLine(out, "\"" + segment.text + "\" \u2014 not in the catalogue"); break;
        }
    }
}

// The labels of the unknown segments, without the text that follows each of them.
std::vector<std::string> unknownLabels(const std::vector<CitationSegment>& segments) {
    std::vector<std::string> labels;
    for (const auto& segment : segments) {
        if (segment.kind != CitationSegment::Kind::unknown) continue;
        // The scan starts at offset 0 of the segment. When scanLabel finds no label, the whole
        // segment text is used as the label.
        std::size_t position = 0;
        labels.push_back(StatuteCitations::scanLabel(segment.text, position).value_or(segment.text));
    }
    return labels;
}

}  // namespace

int runCite(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // Allows at most one positional: the text to scan. A multi-word text must arrive as one quoted
    // argument.
    const Arguments parsed = Arguments::parse(args, {{"bundle", true}, {"json", false}}, 1);
    const bool asJson = parsed.flag("json");
    if (parsed.positionals().empty()) {
        printCatalogue(out, asJson);
        return 0;
    }

    const auto segments = StatuteCitations::segments(parsed.positionals().front());
    printSegments(out, segments, asJson);

    // Unknown labels are checked first, so text holding both unknown labels and no citation
    // reports only the unknown ones.
    const auto unknown = unknownLabels(segments);
    if (!unknown.empty()) {
        std::string message = "Not in the catalogue: ";
        // With two unknown labels this gives "Not in the catalogue: s 999, s 1000".
        for (std::size_t i = 0; i < unknown.size(); ++i) message += (i > 0 ? ", " : "") + unknown[i];
        printLine(err, message);
        return 1;
    }
    // Reached only when every label is known. Text made only of connectors still fails with status
    // 1.
    const bool anyCitation = std::any_of(segments.begin(), segments.end(), [](const CitationSegment& segment) {
        return segment.kind == CitationSegment::Kind::citation;
    });
    if (!anyCitation) {
        printLine(err, "No section label in the text.");
        return 1;
    }
    return 0;
}

}  // namespace corvane::cli
