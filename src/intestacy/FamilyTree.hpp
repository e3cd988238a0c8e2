#pragma once

// The family of an intestate as a picture of who takes what: people as boxes, lines of descent
// and partnership as edges. Plain data: laying it out and drawing it is left to a renderer.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/Distribution.hpp"
#include "domain/Money.hpp"
#include "domain/PersonNames.hpp"
#include "domain/Survivors.hpp"

namespace corvane {

// Why someone in the family takes nothing.
enum class NoShareReason {
    didNotSurviveThirtyDays,  // s 107
    disclaimed,
    notKnownToHaveSurvived,  // an uncertain survivor (commorientes)
    predeceasedRepresented,  // their issue take in their place
    predeceased,             // and nobody takes in their place
    stillborn,
    spouseTakesWholeEstate,  // issue who are all the spouse's (s 112)
    excludedByNearerClass,   // a class earlier in the order takes
};

// "Did not survive 30 days", "Predeceased — represented by their issue", ...
std::string_view noShareReasonText(NoShareReason reason);

struct FamilyTreeNode {
    enum class Kind {
        intestate,
        person,
        state,     // the State of New South Wales, taking bona vacantia
        junction,  // where the lines from a couple of parents meet: drawn as a point
    };

    Kind kind = Kind::person;
    // Unique within the tree: a person's id, or "intestate", "state", "stillborn-2", "parents"...
    std::string key;
    // The person's name, or their role where they have none.
    std::string title;
    // Every role of the person, joined by " + ", when the title is a name; empty otherwise.
    std::string role;
    // What they take: one line per capacity ("$450,000.00 (s 127)"), and the total when they
    // take in several ("Total $900,000.00"). For the intestate, the date of death and the estate.
    std::vector<std::string> lines;
    // The total they take; none for a person who takes nothing.
    std::optional<Money> amount;
    // Why a person takes nothing (drawn faded); none for takers and for the other kinds.
    std::optional<NoShareReason> reason;

    bool takes() const { return amount.has_value(); }

    friend bool operator==(const FamilyTreeNode&, const FamilyTreeNode&) = default;
};

struct FamilyTreeEdge {
    enum class Kind {
        descent,      // parent (or junction) to child, drawn downward
        partner,      // the intestate and a spouse, side by side
        bonaVacantia  // the intestate's estate to the State
    };
    std::size_t from = 0;  // positions in `FamilyTree::nodes`
    std::size_t to = 0;
    Kind kind = Kind::descent;

    friend bool operator==(const FamilyTreeEdge&, const FamilyTreeEdge&) = default;
};

struct FamilyTree {
    std::vector<FamilyTreeNode> nodes;  // the intestate first
    std::vector<FamilyTreeEdge> edges;

    // The node with this key, if any.
    const FamilyTreeNode* find(std::string_view key) const;
    // Its position in `nodes`.
    std::optional<std::size_t> indexOf(std::string_view key) const;

    friend bool operator==(const FamilyTree&, const FamilyTree&) = default;
};

// The family of `survivors` with what each member takes in `distribution` (computed for those
// survivors), named from `names`. A person in several roles (s 132) is one node reached by
// several edges. Dates are days of the jurisdiction (Sydney).
FamilyTree buildFamilyTree(const Survivors& survivors, const Distribution& distribution, const PersonNames& names);

}  // namespace corvane
