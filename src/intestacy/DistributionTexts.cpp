/*
 * Turns intestacy results into the words each view shows: note citations and texts, refusal
 * summaries, taker names and headings, audit and data lines, and the parts of a spouse's share.
 * Each function over a DistributionNote visits its variant with one branch per alternative and
 * ends in a static_assert, so a note alternative without a branch stops the build. The
 * results-view and PDF wordings of the same fact are separate functions, and none of them keeps
 * state.
 */
#include "intestacy/DistributionTexts.hpp"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

namespace corvane::DistributionTexts {

std::string noteCitation(const DistributionNote& note) {
    // Returns the section label only; the wording lives in noteText and pdfNoteSummary, so a new
    // note alternative needs a branch in all three.
    return std::visit(
        [](const auto& c) -> std::string {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, DistributionNote::S140NoHotchpot>) {
                return "s 140";
            } else if constexpr (std::is_same_v<C, DistributionNote::S138MinorsVestImmediately>) {
                return "s 138";
            } else if constexpr (std::is_same_v<C, DistributionNote::S115to121SpousePreferentialAcquisition>) {
                return "ss 115\u2013121";
            } else if constexpr (std::is_same_v<C, DistributionNote::S107_2EstateWouldHavePassedToState>) {
                return "s 107(2)";
            } else if constexpr (std::is_same_v<C, DistributionNote::S137StateWaiverAvailable>) {
                return "s 137";
            } else {
                // Only the offset note reaches this branch; any other unhandled alternative fails
                // the assertion at compile time instead of falling in here.
                static_assert(std::is_same_v<C, DistributionNote::S106_3InterjurisdictionalOffsetApplied>);
                return "s 106(3)";
            }
        },
        note.value);
}

std::string noteText(const DistributionNote& note) {
    return std::visit(
        [](const auto& c) -> std::string {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, DistributionNote::S140NoHotchpot>) {
                return "Lifetime gifts do not affect distribution.";
            } else if constexpr (std::is_same_v<C, DistributionNote::S138MinorsVestImmediately>) {
                return "Minor beneficiaries vest immediately.";
            } else if constexpr (std::is_same_v<C, DistributionNote::S115to121SpousePreferentialAcquisition>) {
                return "Spouse may elect to acquire estate property.";
            } else if constexpr (std::is_same_v<C, DistributionNote::S107_2EstateWouldHavePassedToState>) {
                return "30-day rule suspended to avoid bona vacantia.";
            } else if constexpr (std::is_same_v<C, DistributionNote::S137StateWaiverAvailable>) {
                return "Crown may waive its bona vacantia interest.";
            } else {
                static_assert(std::is_same_v<C, DistributionNote::S106_3InterjurisdictionalOffsetApplied>);
                // The only note carrying data of its own: the other jurisdiction's name and the
                // amount it paid, in the money's AUD formatting.
                return "Legacy reduced by " + c.jurisdiction + " payment of " + c.amount.formattedAUD() + ".";
            }
        },
        note.value);
}

std::string_view refusalSummary(RefusalReason reason) {
    switch (reason) {
        case RefusalReason::s135CourtOrderControls:
            return "s 135 \u2014 court order controls distribution; consult the order.";
        case RefusalReason::multipleSpouseAgreementUnderS125_1_a:
            return "Multiple-spouse agreement under s 125(1)(a) \u2014 not supported in v1.";
        case RefusalReason::multipleSpouseCourtOrderUnderS126:
            return "Multiple-spouse court order under s 126 \u2014 not supported in v1.";
        case RefusalReason::partialIntestacyUnsupportedInV1:
            return "Partial intestacy \u2014 unsupported in v1. Combine the will's distribution with this estimate "
                   "manually.";
        case RefusalReason::statutoryLegacyDataUnavailable:
            return "Statutory legacy or interest data unavailable for this death date.";
    }
    // Reached only by a value that is none of the enumerators, since the switch returns for each
    // of them.
    return "";
}

std::optional<std::string> takerName(const Entitlement& entitlement, const PersonNames& names) {
    // A name from the caller's PersonNames wins over anything the engine stored for the person.
    if (auto name = names.nameOf(entitlement.person.id)) return name;
    const std::string& own = entitlement.person.displayName;
    // An empty or whitespace-only engine name gives no name at all.
    if (own.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    // The labels of a merged entry are joined by " + ".
    const std::string_view labels = entitlement.displayLabel;
    // Walks the label one piece at a time; find returns npos past the last separator, which min
    // turns into the label's end. For "Issue + Parent" the pieces are "Issue" and "Parent", and an
    // engine name equal to either is suppressed.
    std::size_t start = 0;
    while (start <= labels.size()) {
        const std::size_t end = std::min(labels.find(" + ", start), labels.size());
        if (labels.substr(start, end - start) == own) return std::nullopt;
        // Skips the three-character separator; after the last piece start passes the size and the
        // loop ends. An empty label gives one empty piece, which never equals the non-blank name.
        start = end + 3;
    }
    return own;
}

std::string takerHeading(const Entitlement& entitlement, const PersonNames& names) {
    const auto name = takerName(entitlement, names);
    // Without a name the heading is the bare label, with no dangling dash.
    return name ? entitlement.displayLabel + " \u2014 " + *name : entitlement.displayLabel;
}

std::string auditLine(const ScheduleRefs& refs) {
    // Differs from pdfDataLine only in wording: "CPI " against "CPI: ", and "from" against "year"
    // before the interest start year.
    return "CPI " + refs.cpiQuarter + "; RBA cash rate " + refs.rbaCashRatePct.toString() + "% \u2192 interest " +
           refs.interestRatePct.toString() + "% (from " + std::to_string(refs.interestBeginYear) + ")";
}

std::string pdfNoteSummary(const DistributionNote& note) {
    return std::visit(
        [](const auto& c) -> std::string {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, DistributionNote::S140NoHotchpot>) {
                return "s 140 \u2014 Lifetime gifts do not affect distribution";
            } else if constexpr (std::is_same_v<C, DistributionNote::S138MinorsVestImmediately>) {
                return "s 138 \u2014 Minor beneficiaries vest immediately";
            } else if constexpr (std::is_same_v<C, DistributionNote::S115to121SpousePreferentialAcquisition>) {
                return "ss 115\u2013121 \u2014 Spouse may elect to acquire estate property at market value";
            } else if constexpr (std::is_same_v<C, DistributionNote::S107_2EstateWouldHavePassedToState>) {
                return "s 107(2) \u2014 30-day survival rule suspended to avoid bona vacantia";
            } else if constexpr (std::is_same_v<C, DistributionNote::S137StateWaiverAvailable>) {
                return "s 137 \u2014 Crown may waive its bona vacantia interest";
            } else {
                static_assert(std::is_same_v<C, DistributionNote::S106_3InterjurisdictionalOffsetApplied>);
                return "s 106(3) \u2014 statutory legacy offset by " + c.jurisdiction + " payment of " +
                       c.amount.formattedAUD();
            }
        },
        note.value);
}

std::string pdfDataLine(const ScheduleRefs& refs) {
    return "CPI: " + refs.cpiQuarter + "; RBA cash rate " + refs.rbaCashRatePct.toString() + "% \u2192 interest " +
           refs.interestRatePct.toString() + "% (year " + std::to_string(refs.interestBeginYear) + ")";
}

std::string publishedIndex(const Decimal& value) {
    // Rounds to one decimal place in the same plain mode EqualSplit uses; the unrounded value
    // itself is left as it is.
    return value.rounded(1, RoundingMode::plain).toString();
}

std::string spouseShareCaption(const SpouseShareBreakdown& b) {
    // Exactly one spouse cites s 113; any other count is described as a shared pool under s 124.
    return b.spouseCount == 1 ? "How the spouse's share is made up (s 113)"
                              : "How the spouses' pool is made up (s 124), shared equally between them";
}

std::vector<ShareLine> spouseShareLines(const SpouseShareBreakdown& b, const TimeZone& calendar) {
    std::vector<ShareLine> out;
    // Personal effects appear only when nonzero; the legacy and interest rows are always listed.
    if (!b.personalEffects.amount.isZero()) out.push_back({"Personal effects", b.personalEffects, ""});
    // The legacy detail shows the base amount and the CPI quarter that indexed it, with that index
    // rounded for reading.
    out.push_back({"Statutory legacy (s 106)", b.indexedLegacy,
                   b.baseLegacy.formattedAUD() + " (December 2005) indexed by CPI " + b.cpi.cpiQuarter + " (" +
                       publishedIndex(b.cpi.cpiIndexValue) + ")"});
    if (!b.interjurisdictionalOffsets.amount.isZero()) {
        // Negated so the deduction shows as a negative amount in the line list.
        out.push_back({"Less paid elsewhere (s 106(3))", Money{-b.interjurisdictionalOffsets.amount},
                       "received under the law of another jurisdiction"});
    }
    if (b.interest) {
        const auto& i = *b.interest;
        out.push_back(
            {"Legacy interest", i.amount,
             i.ratePct.toString() + "% a year from " + calendar.longDate(i.from) + " to " + calendar.longDate(i.to)});
    } else {
        // Kept with a default-constructed amount so every breakdown has an interest row.
        out.push_back({"Legacy interest", Money{}, "none: the valuation date is not past the first anniversary"});
    }
    const std::string share = b.spouseCount == 1 ? "Spouse's share" : "Spouses' pool";
    // When the estate covers the legacy with interest, half the residue is listed before the
    // total; otherwise the whole estate is the share and no residue row appears. Either way the
    // share is the last line.
    if (b.estateCoversLegacy) {
        out.push_back({"Half of the residue", b.spouseHalf, "of " + b.residue.formattedAUD() + " remaining"});
        out.push_back({share, b.total, ""});
    } else {
        out.push_back({share, b.total, "the whole estate, which does not cover the legacy with its interest"});
    }
    return out;
}

}  // namespace corvane::DistributionTexts
