/*
 * JSON coding for a survivors document, plus the id-to-name lookup PersonNames. The document is
 * one flat object, so decode reads the whole node as Survivors and encode writes the survivors'
 * fields before its own keys. PersonNames collects names from parents, grandparents, aunts, uncles
 * and cousins, then from the document's people list, keeping the first non-blank name per id.
 */
#include "domain/SurvivorsDocument.hpp"

#include "domain/PersonNames.hpp"
#include "domain/json/Json.hpp"

namespace corvane {

SurvivorsDocument JsonCoding<SurvivorsDocument>::decode(const json::Node& node) {
    const auto o = node.object();
    SurvivorsDocument document{node.as<Survivors>(), o.optionalField<std::string>("matterReference"), {}};
    // A missing "people" key leaves the list empty, matching encode, which leaves the key out for
    // an empty list.
    if (auto people = o.optionalField<std::vector<Person>>("people")) document.people = std::move(*people);
    return document;
}

void JsonCoding<SurvivorsDocument>::encode(json::Writer& w, const SurvivorsDocument& v) {
    w.beginObject();
    JsonCoding<Survivors>::encodeFields(w, v.survivors);
    w.optionalField("matterReference", v.matterReference);
    if (!v.people.empty()) w.field("people", v.people);
    w.endObject();
}

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text made only of space, tab, CR and LF trims to empty, which add then discards.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void PersonNames::add(const PersonID& id, const std::string& name) {
    std::string clean = trimmed(name);
    if (clean.empty()) return;
    // try_emplace never overwrites, so the first name added for an id wins; in of(document), names
    // from the survivors therefore take precedence over the people list.
    names_.try_emplace(id, std::move(clean));
}

std::optional<std::string> PersonNames::nameOf(const PersonID& id) const {
    const auto found = names_.find(id);
    if (found == names_.end()) return std::nullopt;
    return found->second;
}

PersonNames PersonNames::of(const Survivors& s) {
    PersonNames names;
    const auto addSlot = [&](const std::optional<ParentSurvival>& slot) {
        if (slot) names.add(slot->person.id, slot->person.displayName);
    };
    addSlot(s.parents.mother);
    addSlot(s.parents.father);
    for (const auto* slot : s.grandparents.orderedSlots()) addSlot(*slot);
    for (const auto& line : s.auntsUncles) {
        names.add(line.person.id, line.person.displayName);
        for (const auto& cousin : line.firstCousins) names.add(cousin.person.id, cousin.person.displayName);
    }
    return names;
}

PersonNames PersonNames::of(const SurvivorsDocument& document) {
    PersonNames names = of(document.survivors);
    for (const auto& person : document.people) names.add(person.id, person.displayName);
    return names;
}

}  // namespace corvane
