#pragma once

// A survivors document as a practitioner keeps it: the intestacy input together with what
// belongs to the matter rather than to the law, under keys the engine never reads.

#include <optional>
#include <string>
#include <vector>

#include "domain/Hashing.hpp"
#include "domain/People.hpp"
#include "domain/PersonID.hpp"
#include "domain/Survivors.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

struct SurvivorsDocument {
    Survivors survivors;
    // The practitioner's reference for the matter ("SMITH-2024-017"); absent when none.
    std::optional<std::string> matterReference;
    // The names of people the survivors know by id alone (issue and sibling lines), and of
    // anyone else the practitioner has named. An entry changes no result.
    std::vector<Person> people;

    friend bool operator==(const SurvivorsDocument&, const SurvivorsDocument&) = default;
    friend void hashAppend(Hasher& h, const SurvivorsDocument& v) {
        hashAll(h, v.survivors, v.matterReference, v.people);
    }
};

// The survivors' keys, then "matterReference" (left out when absent) and "people" (left out
// when empty). A document without them reads as one with no reference and no names.
template <>
struct JsonCoding<SurvivorsDocument> {
    static SurvivorsDocument decode(const json::Node& node);
    static void encode(json::Writer& writer, const SurvivorsDocument& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::SurvivorsDocument);
