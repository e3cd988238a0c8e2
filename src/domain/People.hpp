#pragma once

// The vocabulary with which the intestacy input names people and says how each one stands to
// the intestate.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "domain/CaseCoding.hpp"
#include "domain/Hashing.hpp"
#include "domain/PersonID.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// A person as the form knows them. Two values with the same id and different names are
// unequal: code asking whether two entries are the same person compares `id`.
struct Person {
    PersonID id;
    std::string displayName;
    std::optional<std::string> notes;

    friend bool operator==(const Person&, const Person&) = default;
    friend void hashAppend(Hasher& h, const Person& v) { hashAll(h, v.id, v.displayName, v.notes); }
};

// The two survival facts recorded for every potential taker.
struct TakerStatus {
    bool survivedThirtyDays = true;  // survived the intestate by 30 days (s 107)
    bool disclaimed = false;

    // Survived by 30 days and did not disclaim.
    bool qualifies() const { return survivedThirtyDays && !disclaimed; }
    // The default status of a newly entered taker.
    static const TakerStatus qualifying;

    friend bool operator==(const TakerStatus&, const TakerStatus&) = default;
    friend void hashAppend(Hasher& h, const TakerStatus& v) { hashAll(h, v.survivedThirtyDays, v.disclaimed); }
};

inline const TakerStatus TakerStatus::qualifying{true, false};

// Text-valued: the JSON value is the text.
enum class SpouseKind { married, deFacto, registered, interstateRegistered };

inline constexpr std::array<std::pair<SpouseKind, std::string_view>, 4> spouseKindTexts{{
    {SpouseKind::married, "married"},
    {SpouseKind::deFacto, "deFacto"},
    {SpouseKind::registered, "registered"},
    {SpouseKind::interstateRegistered, "interstateRegistered"},
}};
inline constexpr std::array<SpouseKind, 4> allSpouseKinds{SpouseKind::married, SpouseKind::deFacto,
                                                          SpouseKind::registered, SpouseKind::interstateRegistered};

inline std::string_view rawValue(SpouseKind v) {
    return enumerationText(spouseKindTexts, v);
}
// Exact match: "defacto" is not "deFacto".
inline std::optional<SpouseKind> spouseKindFromRawValue(std::string_view text) {
    return enumerationFromText(spouseKindTexts, text);
}
inline void hashAppend(Hasher& h, SpouseKind v) {
    h.mix(static_cast<std::uint64_t>(v));
}

// The facts that make a de facto partner a spouse for intestacy.
struct DeFactoEvidence {
    bool liveTogetherAsCouple = false;        // s 21C of the Interpretation Act 1987
    bool twoYearsOrChildShortcutMet = false;  // s 105: 2 years or more, or a child of the relationship
    std::optional<std::string> circumstancesNotes;

    friend bool operator==(const DeFactoEvidence&, const DeFactoEvidence&) = default;
    friend void hashAppend(Hasher& h, const DeFactoEvidence& v) {
        hashAll(h, v.liveTogetherAsCouple, v.twoYearsOrChildShortcutMet, v.circumstancesNotes);
    }
};

struct SpouseEntry {
    PersonID id;
    SpouseKind kind = SpouseKind::married;
    std::optional<DeFactoEvidence> deFactoCircumstances;  // read only when `kind` is deFacto
    TakerStatus status;

    friend bool operator==(const SpouseEntry&, const SpouseEntry&) = default;
    friend void hashAppend(Hasher& h, const SpouseEntry& v) {
        hashAll(h, v.id, v.kind, v.deFactoCircumstances, v.status);
    }
};

// A parent or grandparent and their survival facts.
struct ParentSurvival {
    Person person;
    TakerStatus status;

    friend bool operator==(const ParentSurvival&, const ParentSurvival&) = default;
    friend void hashAppend(Hasher& h, const ParentSurvival& v) { hashAll(h, v.person, v.status); }
};

// An absent parent: none survived or none was recorded.
struct ParentSet {
    std::optional<ParentSurvival> mother;
    std::optional<ParentSurvival> father;

    friend bool operator==(const ParentSet&, const ParentSet&) = default;
    friend void hashAppend(Hasher& h, const ParentSet& v) { hashAll(h, v.mother, v.father); }
};

struct GrandparentSet {
    std::optional<ParentSurvival> paternalGrandfather;
    std::optional<ParentSurvival> paternalGrandmother;
    std::optional<ParentSurvival> maternalGrandfather;
    std::optional<ParentSurvival> maternalGrandmother;

    // The grandparents present, paternal first, grandfather before grandmother.
    std::vector<ParentSurvival> all() const {
        std::vector<ParentSurvival> out;
        for (const auto* slot : orderedSlots()) {
            if (*slot) out.push_back(**slot);
        }
        return out;
    }
    // The four slots in the order of `all`, present or not.
    std::array<const std::optional<ParentSurvival>*, 4> orderedSlots() const {
        return {&paternalGrandfather, &paternalGrandmother, &maternalGrandfather, &maternalGrandmother};
    }

    friend bool operator==(const GrandparentSet&, const GrandparentSet&) = default;
    friend void hashAppend(Hasher& h, const GrandparentSet& v) {
        hashAll(h, v.paternalGrandfather, v.paternalGrandmother, v.maternalGrandfather, v.maternalGrandmother);
    }
};

// A first cousin standing in for a predeceased aunt or uncle (s 131(3)).
struct CousinTaker {
    Person person;
    TakerStatus status;

    friend bool operator==(const CousinTaker&, const CousinTaker&) = default;
    friend void hashAppend(Hasher& h, const CousinTaker& v) { hashAll(h, v.person, v.status); }
};

// One aunt or uncle and, where they predeceased, their children. A line with `alive` set
// should have no cousins: cousins only substitute for a predeceased aunt or uncle.
struct AuntUncleLine {
    Person person;
    bool alive = true;
    TakerStatus status;  // read only when `alive` is set
    std::vector<CousinTaker> firstCousins;

    friend bool operator==(const AuntUncleLine&, const AuntUncleLine&) = default;
    friend void hashAppend(Hasher& h, const AuntUncleLine& v) {
        hashAll(h, v.person, v.alive, v.status, v.firstCousins);
    }
};

// Who the other parent of a child is.
struct OtherParentRef {
    // A child of that spouse: must name one of the survivors' spouse entries.
    struct SurvivingSpouse {
        static constexpr std::string_view caseName = "survivingSpouse";
        PersonID id;
        friend bool operator==(const SurvivingSpouse&, const SurvivingSpouse&) = default;
        friend void hashAppend(Hasher& h, const SurvivingSpouse& v) { hashAppend(h, v.id); }
    };
    // A parent who is not one of the listed spouses; the label is descriptive only.
    struct Other {
        static constexpr std::string_view caseName = "other";
        std::optional<std::string> label;
        friend bool operator==(const Other&, const Other&) = default;
        friend void hashAppend(Hasher& h, const Other& v) { hashAppend(h, v.label); }
    };

    std::variant<SurvivingSpouse, Other> value;

    static OtherParentRef survivingSpouse(PersonID id) { return {SurvivingSpouse{id}}; }
    static OtherParentRef other(std::optional<std::string> label = std::nullopt) { return {Other{std::move(label)}}; }

    // The spouse's id when the other parent is a surviving spouse.
    const PersonID* survivingSpouseID() const {
        const auto* s = std::get_if<SurvivingSpouse>(&value);
        return s ? &s->id : nullptr;
    }
    bool isOther() const { return std::holds_alternative<Other>(value); }

    friend bool operator==(const OtherParentRef&, const OtherParentRef&) = default;
    friend void hashAppend(Hasher& h, const OtherParentRef& v) { hashAppend(h, v.value); }
};

// One line of descent under a person: used for the intestate's issue and for the intestate's
// siblings. Recursive: a predeceased line holds that person's own lines.
struct IssueLine {
    // Alive at the death.
    struct Alive {
        static constexpr std::string_view caseName = "alive";
        PersonID id;
        OtherParentRef otherParent;
        TakerStatus status;
        friend bool operator==(const Alive&, const Alive&) = default;
        friend void hashAppend(Hasher& h, const Alive& v) { hashAll(h, v.id, v.otherParent, v.status); }
    };
    // Died before the intestate; the descendants take by representation and the predeceased
    // person takes nothing personally.
    struct Predeceased {
        static constexpr std::string_view caseName = "predeceased";
        PersonID originalID;
        OtherParentRef otherParent;
        std::vector<IssueLine> descendants;
        friend bool operator==(const Predeceased&, const Predeceased&) = default;
        friend void hashAppend(Hasher& h, const Predeceased& v) {
            hashAll(h, v.originalID, v.otherParent, v.descendants);
        }
    };
    // Recorded for completeness; never takes.
    CORVANE_PAYLOADLESS_CASE(Stillborn, "stillborn");
    // Born after the death, conceived before it (s 107(1)(b)); takes like a living person.
    struct Posthumous {
        static constexpr std::string_view caseName = "posthumous";
        PersonID id;
        OtherParentRef otherParent;
        TakerStatus status;
        friend bool operator==(const Posthumous&, const Posthumous&) = default;
        friend void hashAppend(Hasher& h, const Posthumous& v) { hashAll(h, v.id, v.otherParent, v.status); }
    };

    std::variant<Alive, Predeceased, Stillborn, Posthumous> value;

    static IssueLine alive(PersonID id, OtherParentRef otherParent, TakerStatus status = TakerStatus::qualifying) {
        return {Alive{id, std::move(otherParent), status}};
    }
    static IssueLine predeceased(PersonID originalID, OtherParentRef otherParent, std::vector<IssueLine> descendants) {
        return {Predeceased{originalID, std::move(otherParent), std::move(descendants)}};
    }
    static IssueLine stillborn() { return {Stillborn{}}; }
    static IssueLine posthumous(PersonID id, OtherParentRef otherParent, TakerStatus status = TakerStatus::qualifying) {
        return {Posthumous{id, std::move(otherParent), status}};
    }

    // The other parent of the line's head; none for a stillborn line.
    const OtherParentRef* otherParent() const;

    friend bool operator==(const IssueLine&, const IssueLine&) = default;
    friend void hashAppend(Hasher& h, const IssueLine& v) { hashAppend(h, v.value); }
};

inline const OtherParentRef* IssueLine::otherParent() const {
    return std::visit(
        [](const auto& line) -> const OtherParentRef* {
            if constexpr (std::is_same_v<std::decay_t<decltype(line)>, Stillborn>) {
                return nullptr;
            } else {
                return &line.otherParent;
            }
        },
        value);
}

template <>
struct JsonCoding<Person> {
    static Person decode(const json::Node& node);
    static void encode(json::Writer& writer, const Person& value);
};
template <>
struct JsonCoding<TakerStatus> {
    static TakerStatus decode(const json::Node& node);
    static void encode(json::Writer& writer, const TakerStatus& value);
};
template <>
struct JsonCoding<SpouseKind> {
    static SpouseKind decode(const json::Node& node);
    static void encode(json::Writer& writer, SpouseKind value);
};
template <>
struct JsonCoding<DeFactoEvidence> {
    static DeFactoEvidence decode(const json::Node& node);
    static void encode(json::Writer& writer, const DeFactoEvidence& value);
};
template <>
struct JsonCoding<SpouseEntry> {
    static SpouseEntry decode(const json::Node& node);
    static void encode(json::Writer& writer, const SpouseEntry& value);
};
template <>
struct JsonCoding<ParentSurvival> {
    static ParentSurvival decode(const json::Node& node);
    static void encode(json::Writer& writer, const ParentSurvival& value);
};
template <>
struct JsonCoding<ParentSet> {
    static ParentSet decode(const json::Node& node);
    static void encode(json::Writer& writer, const ParentSet& value);
};
template <>
struct JsonCoding<GrandparentSet> {
    static GrandparentSet decode(const json::Node& node);
    static void encode(json::Writer& writer, const GrandparentSet& value);
};
template <>
struct JsonCoding<CousinTaker> {
    static CousinTaker decode(const json::Node& node);
    static void encode(json::Writer& writer, const CousinTaker& value);
};
template <>
struct JsonCoding<AuntUncleLine> {
    static AuntUncleLine decode(const json::Node& node);
    static void encode(json::Writer& writer, const AuntUncleLine& value);
};
template <>
struct JsonCoding<OtherParentRef::SurvivingSpouse> {
    static OtherParentRef::SurvivingSpouse decode(const json::Node& node);
    static void encode(json::Writer& writer, const OtherParentRef::SurvivingSpouse& value);
};
template <>
struct JsonCoding<OtherParentRef::Other> {
    static OtherParentRef::Other decode(const json::Node& node);
    static void encode(json::Writer& writer, const OtherParentRef::Other& value);
};
template <>
struct JsonCoding<OtherParentRef> {
    static OtherParentRef decode(const json::Node& node);
    static void encode(json::Writer& writer, const OtherParentRef& value);
};
template <>
struct JsonCoding<IssueLine::Alive> {
    static IssueLine::Alive decode(const json::Node& node);
    static void encode(json::Writer& writer, const IssueLine::Alive& value);
};
template <>
struct JsonCoding<IssueLine::Predeceased> {
    static IssueLine::Predeceased decode(const json::Node& node);
    static void encode(json::Writer& writer, const IssueLine::Predeceased& value);
};
template <>
struct JsonCoding<IssueLine::Posthumous> {
    static IssueLine::Posthumous decode(const json::Node& node);
    static void encode(json::Writer& writer, const IssueLine::Posthumous& value);
};
template <>
struct JsonCoding<IssueLine> {
    static IssueLine decode(const json::Node& node);
    static void encode(json::Writer& writer, const IssueLine& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::Person);
CORVANE_STD_HASH(corvane::TakerStatus);
CORVANE_STD_HASH(corvane::DeFactoEvidence);
CORVANE_STD_HASH(corvane::SpouseEntry);
CORVANE_STD_HASH(corvane::ParentSurvival);
CORVANE_STD_HASH(corvane::ParentSet);
CORVANE_STD_HASH(corvane::GrandparentSet);
CORVANE_STD_HASH(corvane::CousinTaker);
CORVANE_STD_HASH(corvane::AuntUncleLine);
CORVANE_STD_HASH(corvane::OtherParentRef);
CORVANE_STD_HASH(corvane::IssueLine);
