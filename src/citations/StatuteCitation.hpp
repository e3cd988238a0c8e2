#pragma once

#include <string>

#include "domain/Hashing.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// One cited provision: the label shown on screen ("s 107(2)", "s 302-145"), a short title, a
// plain-English explanation and the address of the provision on a public legislation website.
// The label is the provision's key in the catalogue (see StatuteCitations.hpp).
struct StatuteCitation {
    std::string label;
    std::string headnote;
    std::string summary;
    std::string url;

    const std::string& id() const { return label; }

    friend bool operator==(const StatuteCitation&, const StatuteCitation&) = default;
    friend void hashAppend(Hasher& h, const StatuteCitation& v) { hashAll(h, v.label, v.headnote, v.summary, v.url); }
};

// {"label", "headnote", "summary", "url"}; the url is an absolute URL string.
template <>
struct JsonCoding<StatuteCitation> {
    static StatuteCitation decode(const json::Node& node);
    static void encode(json::Writer& writer, const StatuteCitation& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::StatuteCitation);
