/*
 * Reads and writes the people types of the intestacy input as JSON objects, one decode and one
 * encode for each type. Each decode takes an object node and fills its struct by brace
 * initialisation from the same keys that its encode writes between beginObject and endObject.
 * Nested records go through their own codings: a SpouseEntry uses the TakerStatus and
 * DeFactoEvidence codings, an IssueLine uses its case codings, and a predeceased line calls the
 * IssueLine coding again for its descendants.
 */
#include "domain/People.hpp"

#include "domain/json/Json.hpp"

namespace corvane {

// The brace list fills the members in declaration order, so the fields must be read in that order:
// id, displayName, notes. A missing notes key is read through optionalField rather than field.
Person JsonCoding<Person>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<PersonID>("id"), o.field<std::string>("displayName"), o.optionalField<std::string>("notes")};
}

void JsonCoding<Person>::encode(json::Writer& w, const Person& v) {
    w.beginObject();
    w.field("id", v.id);
    w.field("displayName", v.displayName);
    w.optionalField("notes", v.notes);
    w.endObject();
}

// Both members are bool, so this list would still compile if its order and the struct's member
// order disagreed. In that case a status written as survived true, disclaimed false would read
// back as survived false, disclaimed true.
TakerStatus JsonCoding<TakerStatus>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<bool>("survivedThirtyDays"), o.field<bool>("disclaimed")};
}

void JsonCoding<TakerStatus>::encode(json::Writer& w, const TakerStatus& v) {
    w.beginObject();
    w.field("survivedThirtyDays", v.survivedThirtyDays);
    w.field("disclaimed", v.disclaimed);
    w.endObject();
}

// The value is a bare JSON string, not an object, and is looked up in spouseKindTexts. Encode
// writes it with rawValue from the same table, so each text written is one that this decode
// accepts.
SpouseKind JsonCoding<SpouseKind>::decode(const json::Node& node) {
    return decodeTextEnumeration(node, spouseKindTexts);
}

void JsonCoding<SpouseKind>::encode(json::Writer& w, SpouseKind v) {
    w.string(rawValue(v));
}

// The same ordering rule applies as for TakerStatus: the two bool facts are told apart only by
// their place in the brace list.
DeFactoEvidence JsonCoding<DeFactoEvidence>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<bool>("liveTogetherAsCouple"), o.field<bool>("twoYearsOrChildShortcutMet"),
            o.optionalField<std::string>("circumstancesNotes")};
}

void JsonCoding<DeFactoEvidence>::encode(json::Writer& w, const DeFactoEvidence& v) {
    w.beginObject();
    w.field("liveTogetherAsCouple", v.liveTogetherAsCouple);
    w.field("twoYearsOrChildShortcutMet", v.twoYearsOrChildShortcutMet);
    w.optionalField("circumstancesNotes", v.circumstancesNotes);
    w.endObject();
}

SpouseEntry JsonCoding<SpouseEntry>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<PersonID>("id"), o.field<SpouseKind>("kind"),
            o.optionalField<DeFactoEvidence>("deFactoCircumstances"), o.field<TakerStatus>("status")};
}

// deFactoCircumstances is written whenever it is present, whatever the kind.
void JsonCoding<SpouseEntry>::encode(json::Writer& w, const SpouseEntry& v) {
    w.beginObject();
    w.field("id", v.id);
    w.field("kind", v.kind);
    w.optionalField("deFactoCircumstances", v.deFactoCircumstances);
    w.field("status", v.status);
    w.endObject();
}

ParentSurvival JsonCoding<ParentSurvival>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<Person>("person"), o.field<TakerStatus>("status")};
}

void JsonCoding<ParentSurvival>::encode(json::Writer& w, const ParentSurvival& v) {
    w.beginObject();
    w.field("person", v.person);
    w.field("status", v.status);
    w.endObject();
}

ParentSet JsonCoding<ParentSet>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.optionalField<ParentSurvival>("mother"), o.optionalField<ParentSurvival>("father")};
}

void JsonCoding<ParentSet>::encode(json::Writer& w, const ParentSet& v) {
    w.beginObject();
    w.optionalField("mother", v.mother);
    w.optionalField("father", v.father);
    w.endObject();
}

GrandparentSet JsonCoding<GrandparentSet>::decode(const json::Node& node) {
    const auto o = node.object();
    return {
        o.optionalField<ParentSurvival>("paternalGrandfather"), o.optionalField<ParentSurvival>("paternalGrandmother"),
        o.optionalField<ParentSurvival>("maternalGrandfather"), o.optionalField<ParentSurvival>("maternalGrandmother")};
}

// The four slots are written in the order of orderedSlots: paternal first, and grandfather before
// grandmother.
void JsonCoding<GrandparentSet>::encode(json::Writer& w, const GrandparentSet& v) {
    w.beginObject();
    w.optionalField("paternalGrandfather", v.paternalGrandfather);
    w.optionalField("paternalGrandmother", v.paternalGrandmother);
    w.optionalField("maternalGrandfather", v.maternalGrandfather);
    w.optionalField("maternalGrandmother", v.maternalGrandmother);
    w.endObject();
}

CousinTaker JsonCoding<CousinTaker>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<Person>("person"), o.field<TakerStatus>("status")};
}

void JsonCoding<CousinTaker>::encode(json::Writer& w, const CousinTaker& v) {
    w.beginObject();
    w.field("person", v.person);
    w.field("status", v.status);
    w.endObject();
}

AuntUncleLine JsonCoding<AuntUncleLine>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<Person>("person"), o.field<bool>("alive"), o.field<TakerStatus>("status"),
            o.field<std::vector<CousinTaker>>("firstCousins")};
}

// firstCousins is always written, like status, even for a living aunt or uncle, where the list is
// written empty.
void JsonCoding<AuntUncleLine>::encode(json::Writer& w, const AuntUncleLine& v) {
    w.beginObject();
    w.field("person", v.person);
    w.field("alive", v.alive);
    w.field("status", v.status);
    w.field("firstCousins", v.firstCousins);
    w.endObject();
}

// The single payload is stored under the key "_0", not "id".
OtherParentRef::SurvivingSpouse JsonCoding<OtherParentRef::SurvivingSpouse>::decode(const json::Node& node) {
    return {node.object().field<PersonID>("_0")};
}

void JsonCoding<OtherParentRef::SurvivingSpouse>::encode(json::Writer& w, const OtherParentRef::SurvivingSpouse& v) {
    w.beginObject();
    w.field("_0", v.id);
    w.endObject();
}

OtherParentRef::Other JsonCoding<OtherParentRef::Other>::decode(const json::Node& node) {
    return {node.object().optionalField<std::string>("label")};
}

void JsonCoding<OtherParentRef::Other>::encode(json::Writer& w, const OtherParentRef::Other& v) {
    w.beginObject();
    w.optionalField("label", v.label);
    w.endObject();
}

// This type adds no keys of its own, so whatever CaseCoding writes for `value` is the whole JSON
// form.
OtherParentRef JsonCoding<OtherParentRef>::decode(const json::Node& node) {
    return {CaseCoding<decltype(OtherParentRef::value)>::decode(node)};
}

void JsonCoding<OtherParentRef>::encode(json::Writer& w, const OtherParentRef& v) {
    CaseCoding<decltype(OtherParentRef::value)>::encode(w, v.value);
}

// Alive and Posthumous objects have the same three keys (id, otherParent, status), so nothing
// inside the object tells them apart.
IssueLine::Alive JsonCoding<IssueLine::Alive>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<PersonID>("id"), o.field<OtherParentRef>("otherParent"), o.field<TakerStatus>("status")};
}

void JsonCoding<IssueLine::Alive>::encode(json::Writer& w, const IssueLine::Alive& v) {
    w.beginObject();
    w.field("id", v.id);
    w.field("otherParent", v.otherParent);
    w.field("status", v.status);
    w.endObject();
}

// The head is stored as originalID, not id. descendants decodes through the IssueLine coding
// again, so the recursion runs as deep as the predeceased lines nest in the data.
IssueLine::Predeceased JsonCoding<IssueLine::Predeceased>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<PersonID>("originalID"), o.field<OtherParentRef>("otherParent"),
            o.field<std::vector<IssueLine>>("descendants")};
}

void JsonCoding<IssueLine::Predeceased>::encode(json::Writer& w, const IssueLine::Predeceased& v) {
    w.beginObject();
    w.field("originalID", v.originalID);
    w.field("otherParent", v.otherParent);
    w.field("descendants", v.descendants);
    w.endObject();
}

IssueLine::Posthumous JsonCoding<IssueLine::Posthumous>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<PersonID>("id"), o.field<OtherParentRef>("otherParent"), o.field<TakerStatus>("status")};
}

void JsonCoding<IssueLine::Posthumous>::encode(json::Writer& w, const IssueLine::Posthumous& v) {
    w.beginObject();
    w.field("id", v.id);
    w.field("otherParent", v.otherParent);
    w.field("status", v.status);
    w.endObject();
}

IssueLine JsonCoding<IssueLine>::decode(const json::Node& node) {
    return {CaseCoding<decltype(IssueLine::value)>::decode(node)};
}

void JsonCoding<IssueLine>::encode(json::Writer& w, const IssueLine& v) {
    CaseCoding<decltype(IssueLine::value)>::encode(w, v.value);
}

}  // namespace corvane
