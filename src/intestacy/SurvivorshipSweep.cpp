/*
 * Builds the NormalizedSurvivors the engine works from by keeping only those spouses, issue,
 * siblings, parents, grandparents, aunts, uncles and cousins who pass one TakerTest. The death
 * date, estate figures, offsets and commorientes lists are copied across unchanged. Each apply
 * call builds one test over a PersonIDSet made from the uncertain survivors, and the same
 * suspendS107 flag drives every check. Issue and sibling trees are walked recursively, so a
 * predeceased line survives only through descendants who pass. Kept entries stay in their input
 * order.
 */
#include "intestacy/SurvivorshipSweep.hpp"

namespace corvane {

namespace {

// Holds a reference to the uncertain set, so it must not outlive that set: in apply the set is a
// local, and in filterIssue it is the caller's argument.
struct TakerTest {
    const PersonIDSet& uncertain;
    bool suspendS107;

    // Not disclaimed, and either s 107 suspended or (surviving for 30 days and not uncertain).
    bool passes(const PersonID& id, const TakerStatus& status) const {
        // Checked first, so a disclaimer excludes even when s 107 is suspended.
        if (status.disclaimed) return false;
        if (suspendS107) return true;
        // For example, survivedThirtyDays true but the id listed as uncertain gives false; a
        // failing person is treated the same as one who did not survive.
        return status.survivedThirtyDays && !uncertain.contains(id);
    }

    // An empty slot stays empty, and a filled one is either returned whole or replaced by nullopt,
    // so a failing parent or grandparent reads the same as an absent one.
    std::optional<ParentSurvival> keep(const std::optional<ParentSurvival>& slot) const {
        if (slot && passes(slot->person.id, slot->status)) return slot;
        return std::nullopt;
    }
};

// Appends rather than returns, so each predeceased level can recurse into its own fresh vector and
// then decide whether to keep the line.
void filterInto(const std::vector<IssueLine>& lines, const TakerTest& test, std::vector<IssueLine>& out) {
    for (const auto& line : lines) {
        std::visit(
            [&](const auto& c) {
                using Case = std::decay_t<decltype(c)>;
                // Alive and posthumous lines both carry an id and a status and are tested alike;
                // any other case falls through.
                if constexpr (std::is_same_v<Case, IssueLine::Alive> || std::is_same_v<Case, IssueLine::Posthumous>) {
                    if (test.passes(c.id, c.status)) out.push_back(line);
                } else if constexpr (std::is_same_v<Case, IssueLine::Predeceased>) {
                    // The predeceased person is never tested: the line stands only for its descendants.
                    std::vector<IssueLine> descendants;
                    filterInto(c.descendants, test, descendants);
                    // For example, a predeceased child with two grandchildren, one of whom
                    // disclaimed, is rebuilt with the one who passed. If both fail, the child's
                    // line is dropped altogether.
                    if (!descendants.empty()) {
                        // The line is rebuilt rather than copied so that only the filtered
                        // descendants go in, while originalID and otherParent are kept.
                        out.push_back(IssueLine::predeceased(c.originalID, c.otherParent, std::move(descendants)));
                    }
                }
                // A stillborn line is always dropped.
            },
            line.value);
    }
}

}  // namespace

std::vector<IssueLine> SurvivorshipSweep::filterIssue(const std::vector<IssueLine>& lines, const PersonIDSet& uncertain,
                                                      bool suspendS107) {
    std::vector<IssueLine> out;
    // An upper bound, since each input line at this level yields at most one output line.
    out.reserve(lines.size());
    filterInto(lines, TakerTest{uncertain, suspendS107}, out);
    return out;
}

NormalizedSurvivors SurvivorshipSweep::apply(const Survivors& survivors, bool suspendS107) {
    // The uncertain list is copied into a set so that every passes() call can look it up with
    // contains.
    const PersonIDSet uncertain(survivors.commorientes.uncertainSurvivors);
    const TakerTest test{uncertain, suspendS107};

    NormalizedSurvivors out;
    out.originalDeathDate = survivors.deathDate;
    out.netIntestateEstate = survivors.netIntestateEstate;
    out.personalEffects = survivors.personalEffects;
    out.interjurisdictionalOffsets = survivors.interjurisdictionalOffsets;

    // Each spouse is tested independently, so several spouses can remain, or none.
    for (const auto& spouse : survivors.spouses) {
        if (test.passes(spouse.id, spouse.status)) out.qualifiedSpouses.push_back(spouse);
    }

    out.qualifiedIssue = filterIssue(survivors.issue, uncertain, suspendS107);
    out.qualifiedSiblings = filterIssue(survivors.siblings, uncertain, suspendS107);

    out.qualifiedParents.mother = test.keep(survivors.parents.mother);
    out.qualifiedParents.father = test.keep(survivors.parents.father);

    const GrandparentSet& grandparents = survivors.grandparents;
    out.qualifiedGrandparents.paternalGrandfather = test.keep(grandparents.paternalGrandfather);
    out.qualifiedGrandparents.paternalGrandmother = test.keep(grandparents.paternalGrandmother);
    out.qualifiedGrandparents.maternalGrandfather = test.keep(grandparents.maternalGrandfather);
    out.qualifiedGrandparents.maternalGrandmother = test.keep(grandparents.maternalGrandmother);

    // Cousins are filtered on every line, alive or not; then an alive aunt or uncle stays when
    // they pass, a predeceased one when some cousin remains.
    for (const auto& line : survivors.auntsUncles) {
        std::vector<CousinTaker> cousins;
        for (const auto& cousin : line.firstCousins) {
            if (test.passes(cousin.person.id, cousin.status)) cousins.push_back(cousin);
        }
        // For example, an alive aunt who fails is dropped together with any cousins listed under
        // her. A predeceased uncle whose cousins all fail is dropped as well.
        const bool keep = line.alive ? test.passes(line.person.id, line.status) : !cousins.empty();
        if (keep) out.qualifiedAuntsUncles.push_back({line.person, line.alive, line.status, std::move(cousins)});
    }

    // Both warning lists are copied whatever suspendS107 is, and they still name people whom the
    // sweep has just removed.
    out.uncertainWarnings = survivors.commorientes.uncertainSurvivors;
    out.titlePairWarnings = survivors.commorientes.uncertainOrderPairs;
    return out;
}

}  // namespace corvane
