#pragma once

#include <vector>

#include "domain/Hashing.hpp"
#include "domain/Instant.hpp"
#include "domain/Money.hpp"
#include "domain/People.hpp"
#include "domain/Survivors.hpp"

namespace corvane {

// The survivors with everyone who cannot take removed: the only form the distribution rules
// read. Lists keep the relative order of the input. The indigenous distribution status and the
// multiple-spouse flag are not carried over; the engine reads them from the survivors.
struct NormalizedSurvivors {
    Instant originalDeathDate;
    Money netIntestateEstate;
    PersonalEffectsValuation personalEffects;
    std::vector<InterjurisdictionalOffset> interjurisdictionalOffsets;
    std::vector<SpouseEntry> qualifiedSpouses;
    std::vector<IssueLine> qualifiedIssue;  // no stillborn line, no empty predeceased line
    ParentSet qualifiedParents;
    std::vector<IssueLine> qualifiedSiblings;
    GrandparentSet qualifiedGrandparents;
    std::vector<AuntUncleLine> qualifiedAuntsUncles;
    std::vector<PersonID> uncertainWarnings;          // the uncertain survivors, as entered
    std::vector<CommorientesPair> titlePairWarnings;  // the pairs of uncertain order, as entered

    friend bool operator==(const NormalizedSurvivors&, const NormalizedSurvivors&) = default;
    friend void hashAppend(Hasher& h, const NormalizedSurvivors& v) {
        hashAll(h, v.originalDeathDate, v.netIntestateEstate, v.personalEffects, v.interjurisdictionalOffsets,
                v.qualifiedSpouses, v.qualifiedIssue, v.qualifiedParents, v.qualifiedSiblings, v.qualifiedGrandparents,
                v.qualifiedAuntsUncles, v.uncertainWarnings, v.titlePairWarnings);
    }
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::NormalizedSurvivors);
