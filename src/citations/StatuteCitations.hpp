#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "citations/StatuteCitation.hpp"
#include "domain/Hashing.hpp"

namespace corvane {

// A piece of a scanned citation text such as "s 123 + s 125(1)(c)".
struct CitationSegment {
    enum class Kind {
        citation,   // a label the catalogue holds; `citation` points at its entry
        connector,  // plain text between labels
        unknown,    // a label the catalogue lacks, with the plain text after it up to the next label
    };

    Kind kind = Kind::connector;
    // citation: the label; connector: the text; unknown: the label followed by its trailing text.
    std::string text;
    // The catalogue entry of a `citation` segment (it lives as long as the program); null otherwise.
    const StatuteCitation* citation = nullptr;

    friend bool operator==(const CitationSegment&, const CitationSegment&) = default;
    friend void hashAppend(Hasher& h, const CitationSegment& v) {
        h.mix(static_cast<std::uint64_t>(v.kind));
        hashAppend(h, v.text);
    }
};

// The catalogue of every provision the screens, the PDFs and the command line cite.
namespace StatuteCitations {

using Segment = CitationSegment;

// Every catalogue entry in its fixed order: the Succession Act 2006 (NSW), the other NSW acts,
// then the Commonwealth acts. Built once; the list and its entries live as long as the program.
const std::vector<StatuteCitation>& all();

// The entry whose label is exactly `label` (case-sensitive, the whole text), or null. The table
// behind it is built once, on first use, from any thread.
const StatuteCitation* citation(std::string_view label);

// The first entry of all() whose url equals `url`, or null.
const StatuteCitation* citationForURL(std::string_view url);

// Tries to read one section label at `position` of `text`, skipping nothing:
//   "s " or "ss ", one or more digits, any run of upper-case letters ("s 84A"),
//   for "s " only: "-" and digits ("s 302-145"),
//   any number of parenthesised parts, each running to the next ")" or to the end ("s 125(1)(c)"),
//   for "ss " only: an en dash or a hyphen and digits, always given back as an en dash ("ss 115–121").
// On success returns the label and moves `position` past the text it read; otherwise returns
// nothing and leaves `position` alone. A dash without digits after it is not read.
std::optional<std::string> scanLabel(std::string_view text, std::size_t& position);

// Splits a citation text into labels and the text between them: "s 111 / s 112" gives citation
// "s 111", connector " / ", citation "s 112". An empty text gives no segments.
std::vector<Segment> segments(std::string_view text);

// Addresses of provisions. A section code is digits with optional upper-case letters, and for the
// Commonwealth acts optionally a dot and a second such part ("302.60", "10A"). Any other code is
// a programming error: the program stops rather than build a broken link.
std::string successionAct2006(std::string_view section);
std::string probateAndAdministrationAct1898(std::string_view section);
std::string interpretationAct1987(std::string_view section);
std::string itaa1997(std::string_view sectionCode);
std::string sisAct(std::string_view sectionCode);
std::string medicareLevyAct(std::string_view sectionCode);

}  // namespace StatuteCitations

}  // namespace corvane

CORVANE_STD_HASH(corvane::CitationSegment);
