// The family tree of a distribution as data: who is drawn, how they hang together, what each
// box says, and why those who take nothing take nothing.

#include "intestacy/FamilyTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "IntestacyTestSupport.hpp"
#include "domain/SurvivorsDocument.hpp"
#include "intestacy/DistributionTexts.hpp"
#include "intestacy/IntestacyEngine.hpp"

namespace corvane {
namespace {

using namespace testing;

const Instant asOf = at("2024-01-01T00:00:00Z");
const Instant now = at("2025-06-30T09:15:00Z");

Distribution computed(const Survivors& s) {
    const DistributionResult r = IntestacyEngine{}.distribute(s, testDataPack(), asOf, now, sydney());
    const Distribution* d = r.computedDistribution();
    if (d == nullptr) throw std::runtime_error("not computed: " + toJSON(r));
    return *d;
}

FamilyTree treeOf(const Survivors& s, const PersonNames& names = {}) {
    return buildFamilyTree(s, computed(s), names);
}

std::string key(int n) {
    return pid(n).raw.toString();
}

const FamilyTreeNode& node(const FamilyTree& tree, const std::string& k) {
    const FamilyTreeNode* found = tree.find(k);
    if (found == nullptr) throw std::runtime_error("no node " + k);
    return *found;
}

// The keys of the nodes with an edge of `kind` into `k`.
std::vector<std::string> from(const FamilyTree& tree, const std::string& k,
                              FamilyTreeEdge::Kind kind = FamilyTreeEdge::Kind::descent) {
    std::vector<std::string> out;
    const auto to = tree.indexOf(k);
    for (const auto& e : tree.edges) {
        if (to && e.to == *to && e.kind == kind) out.push_back(tree.nodes[e.from].key);
    }
    return out;
}

using Strings = std::vector<std::string>;

// A predeceased son represented by two grandchildren, a living daughter and a child who
// disclaimed, all named from the document's people list.
TEST(FamilyTree, LinesOfIssueHangUnderTheIntestateWithNamesRolesSharesAndReasons) {
    Survivors s = family("960000");
    s.issue = {alive(1), predeceased(2, {alive(3), alive(4)}), alive(5, ofOther(), disclaimed)};
    SurvivorsDocument document{
        s,
        std::nullopt,
        {person(1, "Grace"), person(2, "Daniel"), person(3, "Amara"), person(4, " Tobi "), person(5, "Ruth")}};
    const FamilyTree tree = treeOf(s, PersonNames::of(document));

    const FamilyTreeNode& root = tree.nodes.front();
    EXPECT_EQ(root.kind, FamilyTreeNode::Kind::intestate);
    EXPECT_EQ(root.title, "Intestate");
    EXPECT_EQ(root.lines, (Strings{"Died 15 March 2023", "Estate $960,000.00"}));

    EXPECT_EQ(node(tree, key(1)).title, "Grace");
    EXPECT_EQ(node(tree, key(1)).role, "Child");
    EXPECT_EQ(node(tree, key(1)).lines, Strings{"$480,000.00 (s 127)"});
    EXPECT_EQ(node(tree, key(4)).title, "Tobi");  // trimmed
    EXPECT_EQ(node(tree, key(4)).role, "Grandchild");
    EXPECT_EQ(node(tree, key(4)).amount, money("240000"));

    EXPECT_FALSE(node(tree, key(2)).takes());
    EXPECT_EQ(node(tree, key(2)).reason, NoShareReason::predeceasedRepresented);
    EXPECT_EQ(noShareReasonText(NoShareReason::predeceasedRepresented), "Predeceased — represented by their issue");
    EXPECT_EQ(node(tree, key(5)).reason, NoShareReason::disclaimed);
    EXPECT_TRUE(node(tree, key(5)).lines.empty());

    EXPECT_EQ(from(tree, key(1)), Strings{"intestate"});
    EXPECT_EQ(from(tree, key(2)), Strings{"intestate"});
    EXPECT_EQ(from(tree, key(3)), Strings{key(2)});
    EXPECT_EQ(from(tree, key(4)), Strings{key(2)});
    EXPECT_EQ(tree.nodes.size(), 6u);  // no junctions, no State
}

// Each reason a person takes nothing, with the family that gives it.
TEST(FamilyTree, PeopleWhoTakeNothingAreMarkedWithTheReason) {
    struct Case {
        const char* name;
        Survivors survivors;
        std::string faded;
        NoShareReason reason;
    };
    Survivors spouseAndSharedChild = family();
    spouseAndSharedChild.spouses = {spouse(1)};
    spouseAndSharedChild.issue = {alive(2, ofSpouse(1))};
    Survivors childBeforeParent = family();
    childBeforeParent.issue = {alive(2)};
    childBeforeParent.parents.mother = parentSurvival(3);
    Survivors shortSurvivor = family();
    shortSurvivor.issue = {alive(2), alive(4, ofOther(), under30Days)};
    Survivors uncertain = family();
    uncertain.issue = {alive(2), alive(4)};
    uncertain.commorientes.uncertainSurvivors = {pid(4)};
    Survivors deadLine = family();
    deadLine.issue = {alive(2), predeceased(4, {alive(5, ofOther(), disclaimed)})};
    const Case cases[] = {
        {"a child of the spouse beside the spouse", spouseAndSharedChild, key(2),
         NoShareReason::spouseTakesWholeEstate},
        {"a parent beside a child", childBeforeParent, key(3), NoShareReason::excludedByNearerClass},
        {"a child who lived 10 days", shortSurvivor, key(4), NoShareReason::didNotSurviveThirtyDays},
        {"a child not known to have survived", uncertain, key(4), NoShareReason::notKnownToHaveSurvived},
        {"a predeceased child whose only child disclaimed", deadLine, key(4), NoShareReason::predeceased},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FamilyTree tree = treeOf(c.survivors);
        const FamilyTreeNode& n = node(tree, c.faded);
        EXPECT_FALSE(n.takes());
        EXPECT_EQ(n.reason, c.reason);
        for (const auto& other : tree.nodes) {
            if (other.kind == FamilyTreeNode::Kind::person && other.takes()) {
                EXPECT_FALSE(other.reason);
            }
        }
    }
}

TEST(FamilyTree, StillbornLinesAndPosthumousChildrenAreDrawnByTheirRoles) {
    Survivors s = family();
    s.issue = {IssueLine::stillborn(), posthumous(2), predeceased(3, {IssueLine::stillborn(), alive(4)})};
    const FamilyTree tree = treeOf(s);
    EXPECT_EQ(node(tree, "stillborn-1").title, "Stillborn child");
    EXPECT_EQ(node(tree, "stillborn-1").reason, NoShareReason::stillborn);
    EXPECT_EQ(node(tree, "stillborn-2").title, "Stillborn grandchild");
    EXPECT_EQ(from(tree, "stillborn-2"), Strings{key(3)});
    // Unnamed people are called by their roles.
    EXPECT_EQ(node(tree, key(2)).title, "Child (born after the death)");
    EXPECT_EQ(node(tree, key(2)).role, "");
    EXPECT_EQ(node(tree, key(2)).amount, money("50000"));
    EXPECT_EQ(node(tree, key(4)).title, "Grandchild");
}

// A niece who is also a first cousin (s 132): one box, reached from her parent's line and from
// her aunt's, with both shares and their sum.
TEST(FamilyTree, APersonInSeveralCapacitiesIsDrawnOnceWithTheCapacitiesSummed) {
    Survivors s = family("90000");
    s.siblings = {predeceased(10, {alive(7)})};
    const FamilyTree siblingsOnly = treeOf(s);
    EXPECT_EQ(node(siblingsOnly, key(7)).title, "Nephew or niece");

    // Grandparents and aunts take only when no sibling line does: a niece cannot in fact
    // take both ways under Chapter 4; the engine's merge is shown as it is given.
    Distribution merged = computed(s);
    merged.entitlements.front().displayLabel = "Sibling line + First cousin";
    merged.entitlements.front().capacities.push_back({"First cousin share", money("10000"), "s 131(3)"});
    merged.entitlements.front().amount = money("100000");
    s.auntsUncles = {predeceasedAunt(20, {CousinTaker{person(7, "Pat"), ok}})};
    const FamilyTree tree = buildFamilyTree(s, merged, PersonNames::of(s));

    const auto count =
        std::count_if(tree.nodes.begin(), tree.nodes.end(), [](const auto& n) { return n.key == key(7); });
    EXPECT_EQ(count, 1);
    const FamilyTreeNode& pat = node(tree, key(7));
    EXPECT_EQ(pat.title, "Pat");
    EXPECT_EQ(pat.role, "Nephew or niece + First cousin");
    EXPECT_EQ(pat.lines, (Strings{"$90,000.00 (s 129)", "$10,000.00 (s 131(3))", "Total $100,000.00"}));
    EXPECT_EQ(pat.amount, money("100000"));
    EXPECT_EQ(from(tree, key(7)), (Strings{key(10), key(20)}));
    EXPECT_EQ(node(tree, key(20)).reason, NoShareReason::predeceasedRepresented);
}

// Parents, siblings, grandparents and aunts hang above the intestate through the points where
// their lines meet; spouses stand beside; the State, when it takes, has its own box.
TEST(FamilyTree, AncestorsMeetAtJunctionsAndTheStateStandsApart) {
    Survivors s = family("212480");
    s.spouses = {spouse(1, under30Days)};
    s.parents.mother = parentSurvival(2, under30Days);
    s.siblings = {alive(3, ofOther(), disclaimed)};
    s.grandparents.maternalGrandmother = parentSurvival(4, disclaimed);
    s.auntsUncles = {predeceasedAunt(5, {})};
    const FamilyTree tree = treeOf(s, PersonNames::of(s));

    EXPECT_EQ(from(tree, key(1), FamilyTreeEdge::Kind::partner), Strings{"intestate"});
    EXPECT_EQ(node(tree, key(1)).title, "Spouse");
    EXPECT_EQ(node(tree, key(2)).title, "Person 2");
    EXPECT_EQ(node(tree, key(2)).role, "Mother");
    EXPECT_EQ(node(tree, "parents").kind, FamilyTreeNode::Kind::junction);
    EXPECT_EQ(from(tree, "parents"), (Strings{key(2), "grandparents"}));
    EXPECT_EQ(from(tree, "intestate"), Strings{"parents"});
    EXPECT_EQ(from(tree, key(3)), Strings{"parents"});
    // The maternal grandmother above the mother, not above the couple.
    EXPECT_EQ(node(tree, key(4)).role, "Maternal grandmother");
    EXPECT_EQ(from(tree, "maternalGrandparents"), Strings{key(4)});
    EXPECT_EQ(from(tree, key(2)), Strings{"maternalGrandparents"});
    EXPECT_FALSE(tree.find("paternalGrandparents"));
    // Aunts and uncles, of no recorded side, above the couple.
    EXPECT_EQ(from(tree, key(5)), Strings{"grandparents"});
    EXPECT_EQ(node(tree, key(5)).reason, NoShareReason::predeceased);

    // Nobody takes, even with the 30-day rule suspended: the spouse and mother fall back in
    // under s 107(2), so the State is the taker only when nobody could take at all.
    EXPECT_TRUE(node(tree, key(1)).takes());
    EXPECT_FALSE(tree.find("state"));

    Survivors alone = family("212480");
    alone.siblings = {alive(3, ofOther(), disclaimed)};
    const FamilyTree bona = treeOf(alone);
    const FamilyTreeNode& state = node(bona, "state");
    EXPECT_EQ(state.kind, FamilyTreeNode::Kind::state);
    EXPECT_EQ(state.title, "State of New South Wales");
    EXPECT_EQ(state.lines, Strings{"$212,480.00 (s 136)"});
    EXPECT_EQ(from(bona, "state", FamilyTreeEdge::Kind::bonaVacantia), Strings{"intestate"});
    EXPECT_EQ(node(bona, key(3)).reason, NoShareReason::disclaimed);
}

// How every view names a taker: the label, and the name beside it when there is one.
TEST(TakerNames, TheLabelWithTheNameFromTheRecordsOrThePeopleList) {
    Survivors s = family();
    s.parents.mother = ParentSurvival{person(2, "Margaret Walsh"), ok};
    s.auntsUncles = {AuntUncleLine{person(3, "  "), true, ok, {}}};
    const SurvivorsDocument document{
        s,
        std::nullopt,
        {person(1, "Sam Citizen"), person(2, "Peggy"), person(3, "Uncle Bob"), Person{pid(4), "", {}}}};
    const PersonNames names = PersonNames::of(document);
    struct Case {
        const char* name;
        Entitlement entitlement;
        std::string heading;
    };
    const Case cases[] = {
        {"issue named in the people list", {Person{pid(1), "Issue", {}}, "Issue", {}, {}}, "Issue — Sam Citizen"},
        {"a parent's record names her before the list",
         {person(2, "Margaret Walsh"), "Parent", {}, {}},
         "Parent — Margaret Walsh"},
        {"a blank record name leaves the list's", {person(3, "  "), "Aunt/Uncle", {}, {}}, "Aunt/Uncle — Uncle Bob"},
        {"an empty name names nobody", {Person{pid(4), "Issue", {}}, "Issue", {}, {}}, "Issue"},
        {"nobody named: the engine's own name when it says more",
         {Person{pid(5), "Mother", {}}, "Parent", {}, {}},
         "Parent — Mother"},
        {"the State",
         {Person{pid(6), "State of New South Wales", {}}, "State of New South Wales", {}, {}},
         "State of New South Wales"},
    };
    for (const auto& c : cases) EXPECT_EQ(DistributionTexts::takerHeading(c.entitlement, names), c.heading) << c.name;
}

TEST(SurvivorsDocumentCoding, TheMatterAndThePeopleRideBesideTheSurvivorsAndAreOptional) {
    Survivors s = family();
    s.issue = {alive(1)};
    const std::string plain = json::encode(s);

    const auto bare = json::decode<SurvivorsDocument>(plain);
    EXPECT_EQ(bare.survivors, s);
    EXPECT_FALSE(bare.matterReference);
    EXPECT_TRUE(bare.people.empty());
    EXPECT_EQ(json::encode(bare), plain);  // written back without the optional keys

    const SurvivorsDocument full{s, "SMITH-2024-017", {person(1, "Sam Citizen")}};
    const std::string text = json::encode(full);
    EXPECT_NE(text.find(R"("matterReference":"SMITH-2024-017")"), std::string::npos) << text;
    EXPECT_EQ(json::decode<SurvivorsDocument>(text), full);
    // The engine's reader sees the same survivors in it.
    EXPECT_EQ(json::decode<Survivors>(text), s);

    std::string broken = plain;
    broken.insert(broken.size() - 1, R"(,"people":[{"id":{"raw":"00000000-0000-4000-8000-000000000001"}}])");
    try {
        json::decode<SurvivorsDocument>(broken);
        ADD_FAILURE() << "a person without a name was read";
    } catch (const json::DecodingError& error) {
        EXPECT_EQ(error.kind(), json::DecodingError::Kind::keyNotFound);
        EXPECT_EQ(error.codingPath(), "people[0]");
    }
}

}  // namespace
}  // namespace corvane
