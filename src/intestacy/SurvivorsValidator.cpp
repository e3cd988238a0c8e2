/*
 * Checks a Survivors record against consistency rules and collects every ValidationError rather
 * than stopping at the first. Errors come in a fixed order: death date and estate, spouse count,
 * de facto evidence, aunt and uncle lines, offsets, then other-parent references in issue lines.
 * Spouse ids feed a PersonIDSet used during the recursive issue walk.
 */
#include "intestacy/SurvivorsValidator.hpp"

#include "intestacy/PersonIDSet.hpp"

namespace corvane {

namespace {

// A reference that names no surviving spouse (null id) is not an error here.
bool namesUnknownSpouse(const OtherParentRef& ref, const PersonIDSet& spouseIDs) {
    const PersonID* id = ref.survivingSpouseID();
    return id != nullptr && !spouseIDs.contains(*id);
}

// Depth first, in order; `other` references are never errors.
void checkParentReferences(const std::vector<IssueLine>& lines, const PersonIDSet& spouseIDs,
                           std::vector<ValidationError>& out) {
    for (const auto& line : lines) {
        // One error per offending line, without identifying which line.
        if (const OtherParentRef* ref = line.otherParent(); ref != nullptr && namesUnknownSpouse(*ref, spouseIDs)) {
            out.push_back(ValidationError::issueLineReferencesUnknownOtherParent());
        }
        if (const auto* predeceased = std::get_if<IssueLine::Predeceased>(&line.value)) {
            checkParentReferences(predeceased->descendants, spouseIDs, out);
        }
    }
}

}  // namespace

std::vector<ValidationError> SurvivorsValidator::validate(const Survivors& survivors, Instant now) const {
    std::vector<ValidationError> out;

    // Only a date strictly after `now` fails; a death at exactly `now` passes.
    if (survivors.deathDate > now) out.push_back(ValidationError::deathDateInFuture());
    // Zero and negative estates are both treated as not provided.
    if (survivors.netIntestateEstate.amount.signum() <= 0)
        out.push_back(ValidationError::netIntestateEstateNotProvided());

    std::size_t qualifyingSpouses = 0;
    // Only spouses whose status qualifies are counted; e.g. one qualifying and one non-qualifying
    // spouse never trigger the multiple-spouse check.
    for (const auto& spouse : survivors.spouses) qualifyingSpouses += spouse.status.qualifies() ? 1 : 0;
    if (qualifyingSpouses >= 2 && !survivors.multipleSpousePreconditionsMet) {
        out.push_back(ValidationError::multipleSpouseNoticeOrTimeConditionsNotMet());
    }

    // Every de facto entry, qualifying or not.
    for (const auto& spouse : survivors.spouses) {
        if (spouse.kind != SpouseKind::deFacto) continue;
        // Missing circumstances give a single error and skip the s 105 test. Present circumstances
        // failing both tests give two errors.
        if (!spouse.deFactoCircumstances) {
            out.push_back(ValidationError::deFactoSpouseMissingLiveTogetherEvidence());
            continue;
        }
        if (!spouse.deFactoCircumstances->liveTogetherAsCouple) {
            out.push_back(ValidationError::deFactoSpouseMissingLiveTogetherEvidence());
        }
        if (!spouse.deFactoCircumstances->twoYearsOrChildShortcutMet) {
            out.push_back(ValidationError::spouseDoesNotSatisfyS105());
        }
    }

    for (const auto& line : survivors.auntsUncles) {
        // A living aunt or uncle takes in their own right, so a populated cousin list contradicts
        // it.
        if (line.alive && !line.firstCousins.empty())
            out.push_back(ValidationError::auntUncleAliveButCousinsPopulated());
    }

    // Any spouse entry, qualifying or not, is enough to allow offsets.
    if (!survivors.interjurisdictionalOffsets.empty() && survivors.spouses.empty()) {
        out.push_back(ValidationError::interjurisdictionalOffsetWithoutSpouse());
    }
    // Renounced or not: an amount paid below zero is no payment at all.
    for (const auto& offset : survivors.interjurisdictionalOffsets) {
        // A payment of exactly zero passes; only a negative amount is flagged.
        if (offset.amountPaid.amount.isNegative()) {
            out.push_back(ValidationError::interjurisdictionalOffsetNegativePayment());
        }
    }

    // Issue lines only; sibling lines are not walked.
    PersonIDSet spouseIDs;
    // Non-qualifying spouses are included, so references to them are accepted.
    for (const auto& spouse : survivors.spouses) spouseIDs.insert(spouse.id);
    checkParentReferences(survivors.issue, spouseIDs, out);

    return out;
}

}  // namespace corvane
