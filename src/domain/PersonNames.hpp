#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "domain/PersonID.hpp"
#include "domain/SurvivorsDocument.hpp"

namespace corvane {

// Who is called what, by id, for the views of a distribution. The records that carry a person
// (parents, grandparents, aunts and uncles, cousins) name them first; the document's `people`
// list names everyone else, the people of issue and sibling lines above all. Names are trimmed;
// an empty one names nobody.
class PersonNames {
public:
    PersonNames() = default;
    static PersonNames of(const SurvivorsDocument& document);
    static PersonNames of(const Survivors& survivors);

    // The name given to `id`, if any.
    std::optional<std::string> nameOf(const PersonID& id) const;

    // Names `id` unless it has a name already (the first name given stands).
    void add(const PersonID& id, const std::string& name);

private:
    std::unordered_map<PersonID, std::string> names_;
};

}  // namespace corvane
