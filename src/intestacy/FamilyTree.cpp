/*
 * Builds a drawable family tree from a Survivors record and its Distribution, showing who takes
 * how much and why others take nothing. Builder appends nodes and edges to one FamilyTree, keeping
 * a key-to-index map and a parallel list of roles per node. The intestate is node 0; spouses join
 * it as partners, issue descend from it, and parents, siblings, grandparents and aunts or uncles
 * join through junction nodes above it. A person met more than once keeps one node gathering every
 * role, which finish turns into title or role text.
 */
#include "intestacy/FamilyTree.hpp"

#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "domain/Calendar.hpp"
#include "intestacy/BranchEvaluators.hpp"

namespace corvane {

std::string_view noShareReasonText(NoShareReason reason) {
    switch (reason) {
        case NoShareReason::didNotSurviveThirtyDays: return "Did not survive 30 days";
        case NoShareReason::disclaimed: return "Disclaimed";
        case NoShareReason::notKnownToHaveSurvived: return "Not known to have survived";
        case NoShareReason::predeceasedRepresented: return "Predeceased \u2014 represented by their issue";
        case NoShareReason::predeceased: return "Predeceased";
        case NoShareReason::stillborn: return "Stillborn";
        case NoShareReason::spouseTakesWholeEstate: return "The spouse takes the whole estate";
        case NoShareReason::excludedByNearerClass: return "Excluded by a nearer class";
    }
    // Reached only by a value that is none of the enumerators; the empty view is returned.
    return {};
}

const FamilyTreeNode* FamilyTree::find(std::string_view key) const {
    // Linear scan through indexOf; the first node with the key wins, and null comes back when none
    // has it.
    const auto index = indexOf(key);
    return index ? &nodes[*index] : nullptr;
}

std::optional<std::size_t> FamilyTree::indexOf(std::string_view key) const {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].key == key) return i;
    }
    return std::nullopt;
}

namespace {

enum class Line { issue, sibling };

std::string lineRole(Line line, int depth) {
    static constexpr std::string_view issueRoles[] = {"Child", "Grandchild", "Great-grandchild"};
    static constexpr std::string_view siblingRoles[] = {"Sibling", "Nephew or niece", "Grandnephew or grandniece"};
    // Depths 0 to 2 have names of their own; any deeper line falls back to a generic descendant
    // role.
    if (depth < 3) return std::string(line == Line::issue ? issueRoles[depth] : siblingRoles[depth]);
    return line == Line::issue ? "Descendant" : "Descendant of a sibling";
}

std::string lowerFirst(std::string text) {
    // ASCII only: turns "Child" into "child" for "Stillborn child"; any other first character is
    // left alone.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

std::vector<std::string> shareLines(const Entitlement& e) {
    std::vector<std::string> lines;
    for (const auto& c : e.capacities) lines.push_back(c.amount.formattedAUD() + " (" + c.sectionCite + ")");
    // A total is added whenever there is not exactly one capacity, so two capacities give three
    // lines and none gives the total alone.
    if (e.capacities.size() != 1) lines.push_back("Total " + e.amount.formattedAUD());
    return lines;
}

class Builder {
public:
    Builder(const Survivors& survivors, const Distribution& distribution, const PersonNames& names)
        : survivors_(survivors), distribution_(distribution), names_(names) {
        // emplace keeps the first entitlement for a repeated id; the pointers point into the
        // distribution, which must outlive the builder.
        for (const auto& e : distribution.entitlements) takers_.emplace(e.person.id, &e);
        for (const auto& id : survivors.commorientes.uncertainSurvivors) uncertain_.insert(id);
        for (const auto& e : distribution.entitlements) {
            // Any entitlement whose label contains the spouse label marks the spouse as a taker,
            // which statusReason uses for issue.
            if (e.displayLabel.find(BranchEvaluators::spouseLabel) != std::string::npos) spouseTakes_ = true;
        }
    }

    FamilyTree build() {
        const TimeZone& sydney = TimeZone::sydney();
        FamilyTreeNode intestate;
        intestate.kind = FamilyTreeNode::Kind::intestate;
        intestate.key = "intestate";
        intestate.title = "Intestate";
        intestate.lines = {"Died " + sydney.longDate(distribution_.deathDate),
                           "Estate " + distribution_.netIntestateEstate.formattedAUD()};
        // Added first so the intestate is index 0, the index every edge to it below relies on.
        add(std::move(intestate), {});

        for (const auto& spouse : survivors_.spouses) {
            const std::size_t at = person(spouse.id, "Spouse", statusReason(spouse.id, spouse.status, false));
            edge(0, at, FamilyTreeEdge::Kind::partner);
        }
        for (const auto& line : survivors_.issue) descend(line, 0, Line::issue, 0);

        const ParentSet& parents = survivors_.parents;
        const GrandparentSet& grandparents = survivors_.grandparents;
        const bool anyAbove = !grandparents.all().empty() || !survivors_.auntsUncles.empty();
        // The parents junction is made when any parent, sibling, grandparent or aunt or uncle is
        // recorded, since all of them attach through it.
        if (parents.mother || parents.father || !survivors_.siblings.empty() || anyAbove) {
            const std::size_t couple = junction("parents");
            std::optional<std::size_t> mother;
            std::optional<std::size_t> father;
            if (parents.mother) mother = parent(*parents.mother, "Mother", couple);
            if (parents.father) father = parent(*parents.father, "Father", couple);
            // Edges run from ancestor to descendant: each parent into the couple, and the couple
            // down to the intestate.
            edge(couple, 0, FamilyTreeEdge::Kind::descent);
            for (const auto& line : survivors_.siblings) descend(line, couple, Line::sibling, 0);

            // Each side's grandparents above that side's parent (or above the couple when the
            // parent is not recorded).
            grandparentCouple("paternalGrandparents", grandparents.paternalGrandfather, "Paternal grandfather",
                              grandparents.paternalGrandmother, "Paternal grandmother", father.value_or(couple));
            grandparentCouple("maternalGrandparents", grandparents.maternalGrandfather, "Maternal grandfather",
                              grandparents.maternalGrandmother, "Maternal grandmother", mother.value_or(couple));
            // Aunts and uncles are not recorded by side: they stand in the parents' generation,
            // from a point of their own above the couple.
            if (!survivors_.auntsUncles.empty()) {
                const std::size_t above = junction("grandparents");
                edge(above, couple, FamilyTreeEdge::Kind::descent);
                for (const auto& line : survivors_.auntsUncles) auntOrUncle(line, above);
            }
        }

        for (const auto& e : distribution_.entitlements) {
            // The State gets its own node, reached by a bona vacantia edge from the intestate
            // rather than by descent.
            if (e.person.id == BranchEvaluators::stateOfNSWPersonID()) {
                FamilyTreeNode state;
                state.kind = FamilyTreeNode::Kind::state;
                state.key = "state";
                state.title = e.displayLabel;
                state.lines = shareLines(e);
                state.amount = e.amount;
                const std::size_t at = add(std::move(state), {});
                edge(0, at, FamilyTreeEdge::Kind::bonaVacantia);
            } else if (!index_.contains(e.person.id.raw.toString())) {
                // A taker the family does not place (not expected): shown under the intestate.
                edge(0, person(e.person.id, e.displayLabel, std::nullopt), FamilyTreeEdge::Kind::descent);
            }
        }
        return finish();
    }

private:
    // Why a person with these facts takes nothing, when it lies in the facts; none when they
    // qualified and a class decided it.
    std::optional<NoShareReason> statusReason(const PersonID& id, const TakerStatus& status, bool issue) const {
        // Checked in this order: uncertain survival, then disclaimer, then the 30-day rule; only a
        // person passing all three falls to a class reason.
        if (uncertain_.contains(id)) return NoShareReason::notKnownToHaveSurvived;
        if (status.disclaimed) return NoShareReason::disclaimed;
        if (!status.survivedThirtyDays) return NoShareReason::didNotSurviveThirtyDays;
        // Qualified issue lose to a spouse taking the whole estate; everyone else who qualified is
        // taken as excluded by a nearer class.
        return issue && spouseTakes_ ? NoShareReason::spouseTakesWholeEstate : NoShareReason::excludedByNearerClass;
    }

    bool takes(const PersonID& id) const { return takers_.contains(id); }

    bool lineTakes(const IssueLine& line) const {
        return std::visit(
            [&](const auto& l) -> bool {
                using T = std::decay_t<decltype(l)>;
                // Stillborn lines never take; a predeceased line takes when any descendant line
                // does, checked recursively; any other line takes when its own id has an
                // entitlement.
                if constexpr (std::is_same_v<T, IssueLine::Stillborn>) {
                    return false;
                } else if constexpr (std::is_same_v<T, IssueLine::Predeceased>) {
                    for (const auto& d : l.descendants) {
                        if (lineTakes(d)) return true;
                    }
                    return false;
                } else {
                    return takes(l.id);
                }
            },
            line.value);
    }

    void descend(const IssueLine& line, std::size_t parent, Line kind, int depth) {
        const std::string role = lineRole(kind, depth);
        const bool issue = kind == Line::issue;
        std::visit(
            [&](const auto& l) {
                using T = std::decay_t<decltype(l)>;
                if constexpr (std::is_same_v<T, IssueLine::Stillborn>) {
                    FamilyTreeNode node;
                    // Stillborn issue have no person id, so each gets a numbered key of its own
                    // and is never merged with another node.
                    node.key = "stillborn-" + std::to_string(++stillborn_);
                    node.title = "Stillborn " + lowerFirst(role);
                    node.reason = NoShareReason::stillborn;
                    edge(parent, add(std::move(node), {}), FamilyTreeEdge::Kind::descent);
                } else if constexpr (std::is_same_v<T, IssueLine::Predeceased>) {
                    const std::size_t at =
                        person(l.originalID, role,
                               lineTakes(line) ? NoShareReason::predeceasedRepresented : NoShareReason::predeceased);
                    edge(parent, at, FamilyTreeEdge::Kind::descent);
                    // Descendants go one generation deeper, so a predeceased child's children are
                    // labelled grandchildren.
                    for (const auto& d : l.descendants) descend(d, at, kind, depth + 1);
                } else {
                    std::string shown = role;
                    if constexpr (std::is_same_v<T, IssueLine::Posthumous>) shown += " (born after the death)";
                    edge(parent, person(l.id, shown, statusReason(l.id, l.status, issue)),
                         FamilyTreeEdge::Kind::descent);
                }
            },
            line.value);
    }

    std::size_t parent(const ParentSurvival& p, std::string_view role, std::size_t couple) {
        const std::size_t at = person(p.person.id, std::string(role), statusReason(p.person.id, p.status, false));
        edge(at, couple, FamilyTreeEdge::Kind::descent);
        // Returns the parent's node so that side's grandparents can be placed above it.
        return at;
    }

    void grandparentCouple(std::string key, const std::optional<ParentSurvival>& grandfather,
                           std::string_view grandfatherRole, const std::optional<ParentSurvival>& grandmother,
                           std::string_view grandmotherRole, std::size_t child) {
        // A side with neither grandparent recorded gets no junction at all.
        if (!grandfather && !grandmother) return;
        const std::size_t couple = junction(std::move(key));
        if (grandfather) parent(*grandfather, grandfatherRole, couple);
        if (grandmother) parent(*grandmother, grandmotherRole, couple);
        edge(couple, child, FamilyTreeEdge::Kind::descent);
    }

    void auntOrUncle(const AuntUncleLine& line, std::size_t parent) {
        std::optional<NoShareReason> reason;
        if (line.alive) {
            reason = statusReason(line.person.id, line.status, false);
        } else {
            bool represented = false;
            // A dead aunt or uncle counts as represented when any first cousin under them takes.
            for (const auto& cousin : line.firstCousins) represented = represented || takes(cousin.person.id);
            reason = represented ? NoShareReason::predeceasedRepresented : NoShareReason::predeceased;
        }
        const std::size_t at = person(line.person.id, "Aunt or uncle", reason);
        edge(parent, at, FamilyTreeEdge::Kind::descent);
        for (const auto& cousin : line.firstCousins) {
            edge(at, person(cousin.person.id, "First cousin", statusReason(cousin.person.id, cousin.status, false)),
                 FamilyTreeEdge::Kind::descent);
        }
    }

    // The node of a person, made on their first appearance; each later appearance adds its role.
    // `reason` is why they take nothing, used only when they do take nothing.
    std::size_t person(const PersonID& id, const std::string& role, std::optional<NoShareReason> reason) {
        const std::string key = id.raw.toString();
        // A repeat appearance adds its role only when not already held and returns the existing
        // node; its reason is ignored.
        if (const auto found = index_.find(key); found != index_.end()) {
            auto& roles = roles_[found->second];
            bool known = false;
            for (const auto& r : roles) known = known || r == role;
            if (!known) roles.push_back(role);
            return found->second;
        }
        FamilyTreeNode node;
        node.key = key;
        // Takers show their share lines and amount; only non-takers get a reason, defaulting to
        // exclusion by a nearer class.
        if (const auto taker = takers_.find(id); taker != takers_.end()) {
            node.lines = shareLines(*taker->second);
            node.amount = taker->second->amount;
        } else {
            node.reason = reason.value_or(NoShareReason::excludedByNearerClass);
        }
        if (auto name = names_.nameOf(id)) node.title = std::move(*name);
        return add(std::move(node), {role});
    }

    std::size_t junction(std::string key) {
        FamilyTreeNode node;
        node.kind = FamilyTreeNode::Kind::junction;
        node.key = std::move(key);
        return add(std::move(node), {});
    }

    std::size_t add(FamilyTreeNode node, std::vector<std::string> roles) {
        // emplace leaves a repeated key pointing at its first node; roles_ grows with nodes, so
        // both share indices.
        index_.emplace(node.key, tree_.nodes.size());
        tree_.nodes.push_back(std::move(node));
        roles_.push_back(std::move(roles));
        return tree_.nodes.size() - 1;
    }

    void edge(std::size_t from, std::size_t to, FamilyTreeEdge::Kind kind) {
        const FamilyTreeEdge e{from, to, kind};
        // Identical edges are stored once; the check is a linear scan of the edges so far.
        for (const auto& existing : tree_.edges) {
            if (existing == e) return;
        }
        tree_.edges.push_back(e);
    }

    // Names go in the title with the roles beside them; the unnamed are called by their roles.
    FamilyTree finish() {
        for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
            std::string joined;
            // Roles are joined in the order met with " + ", so a person met as Sibling and then
            // First cousin reads "Sibling + First cousin".
            for (const auto& role : roles_[i]) joined += (joined.empty() ? "" : " + ") + role;
            FamilyTreeNode& node = tree_.nodes[i];
            // Nodes that are not persons, and persons with no roles, keep their titles as built.
            if (node.kind != FamilyTreeNode::Kind::person || joined.empty()) continue;
            if (node.title.empty()) {
                node.title = std::move(joined);
            } else {
                node.role = std::move(joined);
            }
        }
        // Moves the tree out, leaving the builder unfit for a second build.
        return std::move(tree_);
    }

    const Survivors& survivors_;
    const Distribution& distribution_;
    const PersonNames& names_;
    std::unordered_map<PersonID, const Entitlement*> takers_;
    std::unordered_set<PersonID> uncertain_;
    bool spouseTakes_ = false;
    FamilyTree tree_;
    std::vector<std::vector<std::string>> roles_;
    std::unordered_map<std::string, std::size_t> index_;
    int stillborn_ = 0;
};

}  // namespace

FamilyTree buildFamilyTree(const Survivors& survivors, const Distribution& distribution, const PersonNames& names) {
    // A temporary Builder per call, so no state carries from one tree to the next.
    return Builder(survivors, distribution, names).build();
}

}  // namespace corvane
