/*
 * JSON decoding and encoding for the intestacy input record and the small records it contains.
 * Decoders read an object and build each record by positional aggregate initialisation, and
 * encoders write the same keys in the same order. IndigenousDistributionStatus travels as text
 * through its text table. Survivors splits its encoding so that encodeFields can write its keys
 * into an object another document has already opened.
 */
#include "domain/Survivors.hpp"

#include "domain/json/Json.hpp"

namespace corvane {

PersonalEffectsValuation JsonCoding<PersonalEffectsValuation>::decode(const json::Node& node) {
    const auto o = node.object();
    // The value and description are optional keys, but includedInDistribution is read as a
    // required one, so an input must state it even when the effects are left out.
    return {o.field<bool>("includedInDistribution"), o.optionalField<Money>("estimatedValue"),
            o.optionalField<std::string>("description")};
}

void JsonCoding<PersonalEffectsValuation>::encode(json::Writer& w, const PersonalEffectsValuation& v) {
    w.beginObject();
    w.field("includedInDistribution", v.includedInDistribution);
    w.optionalField("estimatedValue", v.estimatedValue);
    w.optionalField("description", v.description);
    w.endObject();
}

InterjurisdictionalOffset JsonCoding<InterjurisdictionalOffset>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<std::string>("jurisdiction"), o.field<Money>("amountPaid"), o.field<bool>("renounced")};
}

void JsonCoding<InterjurisdictionalOffset>::encode(json::Writer& w, const InterjurisdictionalOffset& v) {
    w.beginObject();
    w.field("jurisdiction", v.jurisdiction);
    w.field("amountPaid", v.amountPaid);
    w.field("renounced", v.renounced);
    w.endObject();
}

IndigenousDistributionStatus JsonCoding<IndigenousDistributionStatus>::decode(const json::Node& node) {
    // Decoding and encoding both go through indigenousDistributionStatusTexts, so a new enumerator
    // needs an entry there before it can be read or written.
    return decodeTextEnumeration(node, indigenousDistributionStatusTexts);
}

void JsonCoding<IndigenousDistributionStatus>::encode(json::Writer& w, IndigenousDistributionStatus v) {
    w.string(rawValue(v));
}

CommorientesPair JsonCoding<CommorientesPair>::decode(const json::Node& node) {
    const auto o = node.object();
    // personA and personB are kept in the order given; nothing here orders or deduplicates the
    // pair.
    return {o.field<PersonID>("personA"), o.field<PersonID>("personB"), o.optionalField<std::string>("noteForPDF")};
}

void JsonCoding<CommorientesPair>::encode(json::Writer& w, const CommorientesPair& v) {
    w.beginObject();
    w.field("personA", v.personA);
    w.field("personB", v.personB);
    w.optionalField("noteForPDF", v.noteForPDF);
    w.endObject();
}

CommorientesContext JsonCoding<CommorientesContext>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<std::vector<PersonID>>("uncertainSurvivors"),
            o.field<std::vector<CommorientesPair>>("uncertainOrderPairs")};
}

void JsonCoding<CommorientesContext>::encode(json::Writer& w, const CommorientesContext& v) {
    w.beginObject();
    w.field("uncertainSurvivors", v.uncertainSurvivors);
    w.field("uncertainOrderPairs", v.uncertainOrderPairs);
    w.endObject();
}

Survivors JsonCoding<Survivors>::decode(const json::Node& node) {
    const auto o = node.object();
    // Every key here is read as required, and the values must follow Survivors' member order
    // exactly, since several neighbours share a type: issue and siblings are both lists of
    // IssueLine.
    return {o.field<Instant>("deathDate"),
            o.field<Money>("netIntestateEstate"),
            o.field<PersonalEffectsValuation>("personalEffects"),
            o.field<std::vector<InterjurisdictionalOffset>>("interjurisdictionalOffsets"),
            o.field<std::vector<SpouseEntry>>("spouses"),
            o.field<std::vector<IssueLine>>("issue"),
            o.field<ParentSet>("parents"),
            o.field<std::vector<IssueLine>>("siblings"),
            o.field<GrandparentSet>("grandparents"),
            o.field<std::vector<AuntUncleLine>>("auntsUncles"),
            o.field<IndigenousDistributionStatus>("indigenousDistribution"),
            o.field<CommorientesContext>("commorientes"),
            o.field<bool>("multipleSpousePreconditionsMet")};
}

void JsonCoding<Survivors>::encode(json::Writer& w, const Survivors& v) {
    w.beginObject();
    encodeFields(w, v);
    w.endObject();
}

// Kept separate from encode so SurvivorsDocument can write these keys and then its own into one
// object; the key names must match the ones decode reads above.
void JsonCoding<Survivors>::encodeFields(json::Writer& w, const Survivors& v) {
    w.field("deathDate", v.deathDate);
    w.field("netIntestateEstate", v.netIntestateEstate);
    w.field("personalEffects", v.personalEffects);
    w.field("interjurisdictionalOffsets", v.interjurisdictionalOffsets);
    w.field("spouses", v.spouses);
    w.field("issue", v.issue);
    w.field("parents", v.parents);
    w.field("siblings", v.siblings);
    w.field("grandparents", v.grandparents);
    w.field("auntsUncles", v.auntsUncles);
    w.field("indigenousDistribution", v.indigenousDistribution);
    w.field("commorientes", v.commorientes);
    w.field("multipleSpousePreconditionsMet", v.multipleSpousePreconditionsMet);
}

}  // namespace corvane
