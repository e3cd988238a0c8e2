/*
 * Holds the fixed catalogue of cited provisions and the scanner that finds their labels inside
 * free text. The catalogue is built once, on first use. buildCatalogue lists the entries, and each
 * entry's address comes from a per-act helper that checks the section code and aborts on a bad
 * one. Catalogue then indexes the entries by label, using string views and pointers into that same
 * vector. citation() and citationForURL() look entries up; scanLabel() reads one label at a
 * position, and segments() walks a whole text with it, turning labels into citation or unknown
 * segments and gathering the bytes between them into connectors.
 */
#include "citations/StatuteCitations.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace corvane::StatuteCitations {

namespace {

// Base addresses that are joined with an act identifier and a section code. The NSW one takes a
// "#sec." anchor and the Commonwealth one a "/s<code>.html" page (see nswAct and commonwealthAct).
constexpr std::string_view nswLegislation = "https://legislation.nsw.gov.au/view/html/inforce/current/";
constexpr std::string_view austliiCommonwealth = "http://classic.austlii.edu.au/au/legis/cth/consol_act/";

// Accepts ASCII digits only, so the scanner and the code checks never take other scripts'
// numerals, whatever the locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits followed by any upper-case ASCII letters ("10", "84A"): the part of a section code
// between dots. Returns the length read, 0 when it does not start with a digit.
std::size_t sectionPartLength(std::string_view code) {
    // Example: "84A" reads digits up to index 2, then the letter up to 3, and returns 3. "A1"
    // returns 0, because letters are only read after at least one digit.
    std::size_t i = 0;
    while (i < code.size() && isDigit(code[i])) ++i;
    if (i == 0) return 0;
    while (i < code.size() && code[i] >= 'A' && code[i] <= 'Z') ++i;
    return i;
}

// Accepts one part, or, when allowSubdivision is set, two parts joined by a single dot. Traces:
// "10A" gives first 3, equal to its size, so true. "302.60" gives first 3, then a dot, then a rest
// "60" read whole, so true. "302." leaves an empty rest, and "302.6.1" leaves a rest whose part
// stops at the second dot, so both fail.
bool isSectionCode(std::string_view code, bool allowSubdivision) {
    const std::size_t first = sectionPartLength(code);
    if (first == 0) return false;
    if (first == code.size()) return true;
    if (!allowSubdivision || code[first] != '.') return false;
    const std::string_view rest = code.substr(first + 1);
    return sectionPartLength(rest) == rest.size() && !rest.empty();
}

// A link is built from code written into this program, so a bad code is a fault in the program:
// stop here in every build rather than hand out an address that leads nowhere.
void requireSectionCode(std::string_view code, bool allowSubdivision) {
    if (isSectionCode(code, allowSubdivision)) return;
    // The view need not be null-terminated, so the "%.*s" precision limits the print to the view's
    // length.
    std::fprintf(stderr, "Invalid section code for a legislation link: '%.*s'\n", static_cast<int>(code.size()),
                 code.data());
    std::abort();
}

// Example: successionAct2006("101") gives nswLegislation + "act-2006-080" + "#sec.101". A dotted
// code is refused here and the program aborts.
std::string nswAct(std::string_view act, std::string_view section) {
    requireSectionCode(section, false);
    return std::string(nswLegislation) + std::string(act) + "#sec." + std::string(section);
}

// Example: itaa1997("302.60") gives austliiCommonwealth + "itaa1997240" + "/s302.60.html". The
// catalogue shows the label "s 302-60" but passes the code with a dot.
std::string commonwealthAct(std::string_view act, std::string_view sectionCode) {
    requireSectionCode(sectionCode, true);
    return std::string(austliiCommonwealth) + std::string(act) + "/s" + std::string(sectionCode) + ".html";
}

// Entry order is the order of all(), and it decides which entry citationForURL returns when
// several share an address, as "s 106", "s 106(3)" and "s 106(6)" do. Every address helper runs
// while this list is built, so a bad section code aborts the first call that reaches the
// catalogue.
std::vector<StatuteCitation> buildCatalogue() {
    return {
        // Succession Act 2006 (NSW)
        {"s 101", "Household chattels",
         "If the intestate leaves a surviving spouse, the spouse takes the intestate's personal effects (household "
         "chattels) outright. These pass before the residuary distribution.",
         successionAct2006("101")},
        {"s 103", "Net intestate estate",
         "Defines the property that Chapter 4 distributes \u2014 what remains after debts, funeral and administration "
         "expenses, and other liabilities have been satisfied.",
         successionAct2006("103")},
        {"s 106", "Statutory legacy \u2014 CPI indexation",
         "The statutory legacy is fixed at $350,000 (December 2005 dollars) and indexed to CPI for the quarter most "
         "recently published before the intestate's death.",
         successionAct2006("106")},
        {"s 106(3)", "Interjurisdictional offset",
         "Reduces the NSW statutory legacy by any equivalent amount the spouse has been or will be paid from another "
         "Australian state or territory's intestacy law.",
         successionAct2006("106")},
        {"s 106(6)", "Minister's substitute index",
         "Allows the Minister to direct the use of an alternative index if the All-Groups CPI is no longer published. "
         "Until any such direction issues, the All-Groups CPI applies.",
         successionAct2006("106")},
        {"s 107", "Beneficiary must survive intestate by 30 days",
         "A person only takes on intestacy if they survive the intestate by 30 days. A person born within 10 months "
         "after the intestate's death is treated as surviving.",
         successionAct2006("107")},
        {"s 107(2)", "Suspension to avoid bona vacantia",
         "If applying the 30-day rule would mean the estate passes to the State, the rule is suspended and the "
         "would-be takers can still take. The estate moves to its second pass.",
         successionAct2006("107")},
        {"s 111", "Spouse takes whole estate (no issue)",
         "Where the intestate leaves a spouse but no issue, the surviving spouse takes the whole net intestate estate.",
         successionAct2006("111")},
        {"s 112", "Spouse takes whole estate (only shared issue)",
         "Where every surviving child of the intestate is also a child of the surviving spouse, the spouse takes the "
         "whole estate. Issue do not share unless there are children from another relationship.",
         successionAct2006("112")},
        {"s 111 / s 112", "Spouse takes whole estate",
         "Either s 111 (no issue) or s 112 (only shared issue) applies. The surviving spouse takes the whole net "
         "intestate estate.",
         successionAct2006("111")},
        {"s 113", "Spouse plus non-shared issue",
         "Where the intestate leaves a spouse and at least one child who is not also a child of that spouse, the "
         "spouse takes personal effects, the indexed statutory legacy with accrued interest, and one half of the "
         "remaining residue. The issue share the other half per stirpes under s 127.",
         successionAct2006("113")},
        {"ss 115\u2013121", "Spouse's right to acquire estate property",
         "The surviving spouse may elect to acquire property out of the estate (typically the matrimonial home) at "
         "market value, with safeguards and time-limits set out across ss 115 to 121.",
         successionAct2006("115")},
        {"s 123", "Multiple spouses, no issue",
         "Where the intestate leaves more than one spouse and no issue, the spouses take the whole estate in equal "
         "shares unless they agree otherwise or a court orders otherwise.",
         successionAct2006("123")},
        {"s 124", "Multiple spouses with non-shared issue",
         "Where the intestate leaves more than one spouse and at least one non-shared child, the spouses share the "
         "spouse-pool (chattels + statutory legacy + half residue) and the issue share the other half per stirpes "
         "under s 127.",
         successionAct2006("124")},
        {"s 125", "How multiple spouses take",
         "Three paths: (a) written agreement between spouses, (b) court order, or (c) equal shares as the residual "
         "default. The 28-day notice and time conditions in s 125(2) must be satisfied first.",
         successionAct2006("125")},
        {"s 125(1)(a)", "Multi-spouse agreement",
         "Where the spouses agree in writing on how the spouse-pool is divided, that agreement governs. Out of scope "
         "for this calculator v1.",
         successionAct2006("125")},
        {"s 125(1)(c)", "Multi-spouse equal share default",
         "Where no s 125(1)(a) agreement exists and no s 126 order is made within time, the spouse-pool is divided "
         "equally between the surviving spouses.",
         successionAct2006("125")},
        {"s 123 + s 125(1)(c)", "Multiple spouses, no issue \u2014 equal shares",
         "Spouses take the whole estate in equal shares under s 123, by the default mechanism in s 125(1)(c).",
         successionAct2006("123")},
        {"s 124 + s 125(1)(c)", "Multiple spouses with non-shared issue \u2014 equal shares",
         "Spouses share the spouse-pool equally per s 125(1)(c); the issue take the residue half per s 127.",
         successionAct2006("124")},
        {"s 126", "Court order on multi-spouse distribution",
         "Either spouse may apply within the time fixed by s 125(2) for a court order determining how the spouse-pool "
         "is to be divided. Out of scope for v1.",
         successionAct2006("126")},
        {"s 127", "Distribution among issue (per stirpes)",
         "Issue take in equal shares per stirpes through any number of generations. A predeceased child's share passes "
         "to that child's descendants.",
         successionAct2006("127")},
        {"s 128", "Parents take",
         "Where there is no surviving spouse or issue, the intestate's surviving parents take in equal shares. If only "
         "one parent survives, that parent takes the whole estate.",
         successionAct2006("128")},
        {"s 129", "Siblings (and their descendants) take",
         "Where no spouse, issue, or parent survives, the intestate's siblings take in equal shares. A predeceased "
         "sibling's share passes to that sibling's children per stirpes.",
         successionAct2006("129")},
        {"s 130", "Grandparents take",
         "Where no closer relatives survive, the intestate's surviving grandparents take in equal shares.",
         successionAct2006("130")},
        {"s 131", "Aunts and uncles take",
         "Where no closer relatives survive, the intestate's aunts and uncles take in equal shares. A predeceased aunt "
         "or uncle's share passes to their surviving children (first cousins of the intestate) per stirpes.",
         successionAct2006("131")},
        {"s 131(2)", "Aunt or uncle takes whole branch share",
         "A surviving aunt or uncle takes their whole branch share outright; cousins only substitute if the aunt or "
         "uncle has predeceased.",
         successionAct2006("131")},
        {"s 131(3)", "First cousins substitute",
         "Where an aunt or uncle predeceased the intestate, that branch's share is divided equally among the surviving "
         "first cousins of the intestate. Substitution does not run past first cousins.",
         successionAct2006("131")},
        {"s 132", "One person, multiple capacities",
         "If the same person would take in more than one capacity (for example a cousin who also stands in a parental "
         "line), each capacity is taken into account and summed; the person is not collapsed into a single share.",
         successionAct2006("132")},
        {"s 133", "Indigenous distribution scheme",
         "On application by the personal representative or an interested person, the Court may order that the "
         "intestate estate of an Aboriginal or Torres Strait Islander person be distributed in accordance with the "
         "laws, customs, traditions and practices of the community to which the intestate belonged.",
         successionAct2006("133")},
        {"s 133(4)", "Distribution suspended pending application",
         "While an application or formal notice of an application under s 133 is on foot, the personal representative "
         "must not distribute the estate. Advisory calculations can still be prepared.",
         successionAct2006("133")},
        {"s 135", "Court order excludes default rules",
         "Where a s 133 order is in force, the default Chapter 4 distribution does not apply. The order controls.",
         successionAct2006("135")},
        {"s 136", "Bona vacantia \u2014 estate passes to State",
         "Where there is no taker under the preceding sections, the net intestate estate passes to the State of New "
         "South Wales as bona vacantia.",
         successionAct2006("136")},
        {"s 137", "Crown may waive bona vacantia",
         "The State may waive the whole or part of its bona vacantia interest in favour of a dependant of the "
         "intestate or another person for whom the intestate might reasonably have been expected to make provision.",
         successionAct2006("137")},
        {"s 138", "Interests of minors vest immediately",
         "The interests of minor beneficiaries vest immediately. They are not contingent on the minor reaching "
         "majority \u2014 the legacy is held in trust but vested in interest.",
         successionAct2006("138")},
        {"s 139", "Disclaimer \u2014 treated as predeceasing",
         "A person who disclaims their entitlement on intestacy is treated for distribution purposes as having "
         "predeceased the intestate. Representation runs through them if they are themselves capable of "
         "representation.",
         successionAct2006("139")},
        {"s 140", "No hotchpot",
         "Property given by the intestate during their lifetime to a person who would take on intestacy is not brought "
         "into account against that person's share. The intestacy share is taken as-is.",
         successionAct2006("140")},
        // Other NSW acts
        {"s 84A", "Statutory legacy interest (PAA 1898)",
         "Interest is paid on the statutory legacy from one year after the date of death until paid, at the prescribed "
         "rate (RBA cash rate target as at 1 January of the relevant year, plus 2.00%).",
         probateAndAdministrationAct1898("84A")},
        {"s 21C", "De facto relationship (Interpretation Act 1987)",
         "Defines a de facto relationship as a couple living together; takes into account a range of indicia listed in "
         "the section. Used together with s 105 of the Succession Act to identify a de facto spouse.",
         interpretationAct1987("21C")},
        // Commonwealth acts
        {"s 302-60", "Lump sum to dependant \u2014 tax free (ITAA 1997)",
         "A lump-sum superannuation death benefit paid to a person who is a death benefits dependant of the deceased "
         "is wholly tax-free. The tax-free, taxed, and untaxed components all pass to the dependant without income "
         "tax.",
         itaa1997("302.60")},
        {"s 302-145", "Taxed element to non-dependant (ITAA 1997)",
         "Where a lump-sum death benefit is paid to a person who is not a death benefits dependant, the taxed element "
         "of the taxable component is included in the recipient's assessable income with a tax offset that caps the "
         "rate at 15%. The Medicare levy applies on top.",
         itaa1997("302.145")},
        {"s 302-150", "Untaxed element to non-dependant (ITAA 1997)",
         "The untaxed element of the taxable component paid to a non-dependant is taxed at a maximum rate of 30%, plus "
         "Medicare levy. The untaxed element typically arises from untaxed-source funds (CSS / PSS), insurance "
         "proceeds added by the fund, and certain pre-1 July 1983 amounts.",
         itaa1997("302.150")},
        {"s 302-195", "Death benefits dependant \u2014 definition (ITAA 1997)",
         "Defines who is a death benefits dependant for the purposes of taxing superannuation death benefits: the "
         "deceased's spouse or former spouse, a child of the deceased under 18, a person in an interdependency "
         "relationship just before death (SIS Act s 10A), and any other person who was a dependant of the deceased "
         "just before death.",
         itaa1997("302.195")},
        {"s 307-210", "Tax-free component (ITAA 1997)",
         "The tax-free component of a super benefit is made up of the segments listed in this section (the "
         "contributions segment and the crystallised segment). It is never assessable income, regardless of who "
         "receives it.",
         itaa1997("307.210")},
        {"s 302-10", "Death benefit paid via the estate (ITAA 1997)",
         "Where the trustee of a super fund pays a death benefit to the deceased's legal personal representative, the "
         "estate is taxed as if it were the recipient, applying the dependant-vs-non-dependant treatment of the "
         "ultimate beneficiary of the estate's portion. This route is used when the recipient is not a SIS "
         "dependant.",
         itaa1997("302.10")},
        {"s 10", "Dependant \u2014 SIS Act definition",
         "Defines who is a \"dependant\" of a member for the purposes of superannuation law (who the trustee is "
         "permitted to pay a death benefit to). Includes the member's spouse, any child of the member (regardless of "
         "age), any person financially dependent on the member, and any person in an interdependency relationship with "
         "the member.",
         sisAct("10")},
        {"s 10A", "Interdependency relationship \u2014 SIS Act",
         "Two persons have an interdependency relationship if they have a close personal relationship, they live "
         "together, one or each of them provides the other with financial support, and one or each of them provides "
         "the other with domestic support and personal care. Cohabitation can be relaxed by the regulations in defined "
         "circumstances (e.g. severe disability).",
         sisAct("10A")},
        {"s 6", "Medicare levy rate (Medicare Levy Act 1986)",
         "Imposes the Medicare levy at the rate of 2% of an individual's taxable income. Applied on top of the s "
         "302-145 (15%) and s 302-150 (30%) non-dependant super death-benefit rates when the fund pays an individual "
         "directly. Does NOT apply when the LPR (estate) is the recipient under s 302-10 \u2014 the estate is not an "
         "individual.",
         medicareLevyAct("6")},
    };
}

// Owns the entries and a label index into them. entries is declared before byLabel, so it is
// filled first and indexByLabel sees the whole list. The index keys are views of each entry's
// label and its values point at the entries, so both stay valid only while the vector is left
// unchanged after construction.
struct Catalogue {
    std::vector<StatuteCitation> entries = buildCatalogue();
    std::unordered_map<std::string_view, const StatuteCitation*> byLabel = indexByLabel(entries);

    static std::unordered_map<std::string_view, const StatuteCitation*> indexByLabel(
        const std::vector<StatuteCitation>& entries) {
        std::unordered_map<std::string_view, const StatuteCitation*> table;
        table.reserve(entries.size());
        // emplace leaves an existing key in place, so a repeated label would map to its first
        // entry and the later one could not be found by label.
        for (const auto& entry : entries) table.emplace(entry.label, &entry);
        return table;
    }
};

// Built on first use under the language's one-time initialisation of local statics, which is safe
// when several threads get here first together. Never destroyed, so segments and views holding
// pointers into it stay valid through the end of the program.
const Catalogue& catalogue() {
    static const Catalogue* const instance = new Catalogue();
    return *instance;
}

// The length of the upper-case letter (Lu or Lt) starting at `i`, or 0.
std::size_t upperCaseLetterLength(std::string_view text, std::size_t i) {
    // U8_NEXT decodes one UTF-8 code point starting at `next` and moves `next` past it. A
    // malformed sequence gives a negative c, which counts as no letter. The result is a byte
    // count, so the ASCII "A" of "s 84A" is one byte while a non-ASCII capital is two or more.
    std::int32_t next = static_cast<std::int32_t>(i);
    UChar32 c = 0;
    U8_NEXT(text.data(), next, static_cast<std::int32_t>(text.size()), c);
    if (c < 0) return 0;
    const auto type = u_charType(c);
    if (type != U_UPPERCASE_LETTER && type != U_TITLECASE_LETTER) return 0;
    return static_cast<std::size_t>(next) - i;
}

// Returns the index just past the run of ASCII digits starting at i, not the run's length. It
// equals i when there are no digits, which callers test for.
std::size_t digitsFrom(std::string_view text, std::size_t i) {
    std::size_t end = i;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end;
}

// The en dash as UTF-8. It is used both to read a range and to write one into the label, so "ss
// 115-121" and "ss 115–121" give the same key.
constexpr std::string_view enDash = "\u2013";

}  // namespace

const std::vector<StatuteCitation>& all() {
    return catalogue().entries;
}

// Matches the exact text only: "ss 115-121" written with a hyphen finds nothing here. scanLabel
// rewrites it with the en dash before segments looks it up.
const StatuteCitation* citation(std::string_view label) {
    const auto& table = catalogue().byLabel;
    const auto found = table.find(label);
    return found == table.end() ? nullptr : found->second;
}

const StatuteCitation* citationForURL(std::string_view url) {
    // A linear scan in catalogue order, so an address shared by several entries returns the first
    // of them: the address made by successionAct2006("106") is found as "s 106", not "s 106(3)".
    for (const auto& entry : all()) {
        if (entry.url == url) return &entry;
    }
    return nullptr;
}

std::optional<std::string> scanLabel(std::string_view text, std::size_t& position) {
    std::size_t i = position;
    bool range = false;
    // Only these two prefixes can start a label, and they must sit exactly at `position`; the
    // scanner never skips ahead.
    if (text.substr(i).starts_with("ss ")) {
        range = true;
        i += 3;
    } else if (text.substr(i).starts_with("s ")) {
        i += 2;
    } else {
        return std::nullopt;
    }

    // At least one digit must follow the prefix, so "s A" or "s (1)" fails here and `position` is
    // left untouched.
    const std::size_t digitsEnd = digitsFrom(text, i);
    if (digitsEnd == i) return std::nullopt;
    i = digitsEnd;

    // Letters are read one code point at a time, upper-case and title-case only, so "s 84A" reads
    // "84A" while "s 84a" stops after "84".
    while (i < text.size()) {
        const std::size_t letter = upperCaseLetterLength(text, i);
        if (letter == 0) break;
        i += letter;
    }

    // The hyphen suffix is read only for "s " labels and only when digits follow it: "s 302-145"
    // reads to the end, while "s 302-x" stops before the hyphen and yields "s 302". For "ss "
    // labels the hyphen is not read here, which leaves it for the range step below.
    if (!range && i < text.size() && text[i] == '-') {
        const std::size_t end = digitsFrom(text, i + 1);
        if (end > i + 1) i = end;
    }

    // Each "(" runs to the next ")", and with no ")" the label takes the rest of the text. Trace
    // "s 125(1)(c)": after "125" i is 5, the first group ends at 8 and the second at 11, which is
    // the end of the text.
    while (i < text.size() && text[i] == '(') {
        const std::size_t close = text.find(')', i + 1);
        i = close == std::string_view::npos ? text.size() : close + 1;
    }

    // Up to here the label is the source text exactly as written; only the range tail below is
    // rebuilt.
    std::string label(text.substr(position, i - position));
    if (range) {
        // Either dash counts only when digits follow it; otherwise the label is the single section
        // and `position` stops before the dash. Trace "ss 115-121": i is 6 after "115", the hyphen
        // sets dash to 1, and digits run from 7 to 10. The label becomes "ss 115" + en dash +
        // "121", and i becomes 10.
        std::size_t dash = 0;
        if (text.substr(i).starts_with(enDash)) {
            dash = enDash.size();
        } else if (text.substr(i).starts_with("-")) {
            dash = 1;
        }
        if (dash > 0) {
            const std::size_t end = digitsFrom(text, i + dash);
            if (end > i + dash) {
                label += enDash;
                label += text.substr(i + dash, end - (i + dash));
                i = end;
            }
        }
    }
    // `position` moves only here, on success, so every failed return above leaves the caller's
    // position as it was.
    position = i;
    return label;
}

std::vector<Segment> segments(std::string_view text) {
    std::vector<Segment> result;
    std::size_t i = 0;
    // Tries for a label at every byte. A hit consumes the label and the loop continues after it; a
    // miss consumes exactly one byte as plain text, so the loop always advances. Trace "s 111 / s
    // 112": "s 111" becomes a citation, then " ", "/" and " " build one connector " / ", then "s
    // 112" becomes a citation.
    while (i < text.size()) {
        if (auto label = scanLabel(text, i)) {
            // The label is looked up exactly as scanned. A well-formed label the catalogue lacks,
            // such as "s 999", becomes an unknown segment that then collects the text after it.
            if (const StatuteCitation* entry = citation(*label)) {
                result.push_back({Segment::Kind::citation, std::move(*label), entry});
            } else {
                result.push_back({Segment::Kind::unknown, std::move(*label), nullptr});
            }
            continue;
        }
        // Plain text joins a connector or an unknown label before it. Labels start with an ASCII
        // "s", so taking one byte at a time never splits a label from its text.
        if (!result.empty() && result.back().kind != Segment::Kind::citation) {
            result.back().text += text[i];
        } else {
            result.push_back({Segment::Kind::connector, std::string(1, text[i]), nullptr});
        }
        ++i;
    }
    return result;
}

// Each helper fixes one act's identifier and site. The NSW helpers accept a single-part code such
// as "84A" or "21C"; the Commonwealth helpers also accept a dotted code such as "302.145".
std::string successionAct2006(std::string_view section) {
    return nswAct("act-2006-080", section);
}
std::string probateAndAdministrationAct1898(std::string_view section) {
    return nswAct("act-1898-013", section);
}
std::string interpretationAct1987(std::string_view section) {
    return nswAct("act-1987-015", section);
}
std::string itaa1997(std::string_view sectionCode) {
    return commonwealthAct("itaa1997240", sectionCode);
}
std::string sisAct(std::string_view sectionCode) {
    return commonwealthAct("sia1993473", sectionCode);
}
std::string medicareLevyAct(std::string_view sectionCode) {
    return commonwealthAct("mla1986131", sectionCode);
}

}  // namespace corvane::StatuteCitations
