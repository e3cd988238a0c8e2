#pragma once

// The intestacy input: everything the engine needs about one death.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/CaseCoding.hpp"
#include "domain/Hashing.hpp"
#include "domain/Instant.hpp"
#include "domain/Money.hpp"
#include "domain/People.hpp"
#include "domain/PersonID.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// The intestate's personal effects (household chattels). When `includedInDistribution` is set
// they are counted inside the net intestate estate and set aside for a surviving spouse first.
struct PersonalEffectsValuation {
    bool includedInDistribution = false;
    std::optional<Money> estimatedValue;
    std::optional<std::string> description;

    friend bool operator==(const PersonalEffectsValuation&, const PersonalEffectsValuation&) = default;
    friend void hashAppend(Hasher& h, const PersonalEffectsValuation& v) {
        hashAll(h, v.includedInDistribution, v.estimatedValue, v.description);
    }
};

// An amount the spouse received under the law of another jurisdiction (s 106(3)). A renounced
// entry is disregarded.
struct InterjurisdictionalOffset {
    std::string jurisdiction;
    Money amountPaid;
    bool renounced = false;

    friend bool operator==(const InterjurisdictionalOffset&, const InterjurisdictionalOffset&) = default;
    friend void hashAppend(Hasher& h, const InterjurisdictionalOffset& v) {
        hashAll(h, v.jurisdiction, v.amountPaid, v.renounced);
    }
};

// The state of an application, notice or court order under ss 133–135. Text-valued.
enum class IndigenousDistributionStatus { none, applicationOrNoticePending, orderInForce };

inline constexpr std::array<std::pair<IndigenousDistributionStatus, std::string_view>, 3>
    indigenousDistributionStatusTexts{{
        {IndigenousDistributionStatus::none, "none"},
        {IndigenousDistributionStatus::applicationOrNoticePending, "applicationOrNoticePending"},
        {IndigenousDistributionStatus::orderInForce, "orderInForce"},
    }};
inline constexpr std::array<IndigenousDistributionStatus, 3> allIndigenousDistributionStatuses{
    IndigenousDistributionStatus::none, IndigenousDistributionStatus::applicationOrNoticePending,
    IndigenousDistributionStatus::orderInForce};

inline std::string_view rawValue(IndigenousDistributionStatus v) {
    return enumerationText(indigenousDistributionStatusTexts, v);
}
inline std::optional<IndigenousDistributionStatus> indigenousDistributionStatusFromRawValue(std::string_view text) {
    return enumerationFromText(indigenousDistributionStatusTexts, text);
}
inline void hashAppend(Hasher& h, IndigenousDistributionStatus v) {
    h.mix(static_cast<std::uint64_t>(v));
}

// Two people whose order of death is uncertain.
struct CommorientesPair {
    PersonID personA;
    PersonID personB;
    std::optional<std::string> noteForPDF;

    friend bool operator==(const CommorientesPair&, const CommorientesPair&) = default;
    friend void hashAppend(Hasher& h, const CommorientesPair& v) { hashAll(h, v.personA, v.personB, v.noteForPDF); }
};

struct CommorientesContext {
    // Not known to have survived the intestate: treated as not surviving.
    std::vector<PersonID> uncertainSurvivors;
    // Reported as warnings; they do not change who takes.
    std::vector<CommorientesPair> uncertainOrderPairs;

    friend bool operator==(const CommorientesContext&, const CommorientesContext&) = default;
    friend void hashAppend(Hasher& h, const CommorientesContext& v) {
        hashAll(h, v.uncertainSurvivors, v.uncertainOrderPairs);
    }
};

// The intestacy input. Nothing is enforced at construction: the validator checks it and the
// survivorship sweep normalises it. Lists keep the order in which the user entered them.
struct Survivors {
    Instant deathDate;
    Money netIntestateEstate;
    PersonalEffectsValuation personalEffects;
    std::vector<InterjurisdictionalOffset> interjurisdictionalOffsets;
    std::vector<SpouseEntry> spouses;
    std::vector<IssueLine> issue;
    ParentSet parents;
    std::vector<IssueLine> siblings;
    GrandparentSet grandparents;
    std::vector<AuntUncleLine> auntsUncles;
    IndigenousDistributionStatus indigenousDistribution = IndigenousDistributionStatus::none;
    CommorientesContext commorientes;
    bool multipleSpousePreconditionsMet = false;  // s 125(2)

    friend bool operator==(const Survivors&, const Survivors&) = default;
    friend void hashAppend(Hasher& h, const Survivors& v) {
        hashAll(h, v.deathDate, v.netIntestateEstate, v.personalEffects, v.interjurisdictionalOffsets, v.spouses,
                v.issue, v.parents, v.siblings, v.grandparents, v.auntsUncles, v.indigenousDistribution, v.commorientes,
                v.multipleSpousePreconditionsMet);
    }
};

template <>
struct JsonCoding<PersonalEffectsValuation> {
    static PersonalEffectsValuation decode(const json::Node& node);
    static void encode(json::Writer& writer, const PersonalEffectsValuation& value);
};
template <>
struct JsonCoding<InterjurisdictionalOffset> {
    static InterjurisdictionalOffset decode(const json::Node& node);
    static void encode(json::Writer& writer, const InterjurisdictionalOffset& value);
};
template <>
struct JsonCoding<IndigenousDistributionStatus> {
    static IndigenousDistributionStatus decode(const json::Node& node);
    static void encode(json::Writer& writer, IndigenousDistributionStatus value);
};
template <>
struct JsonCoding<CommorientesPair> {
    static CommorientesPair decode(const json::Node& node);
    static void encode(json::Writer& writer, const CommorientesPair& value);
};
template <>
struct JsonCoding<CommorientesContext> {
    static CommorientesContext decode(const json::Node& node);
    static void encode(json::Writer& writer, const CommorientesContext& value);
};
template <>
struct JsonCoding<Survivors> {
    static Survivors decode(const json::Node& node);
    static void encode(json::Writer& writer, const Survivors& value);
    // The fields alone, into an object the caller has begun: documents that carry more than
    // the survivors write these first.
    static void encodeFields(json::Writer& writer, const Survivors& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::PersonalEffectsValuation);
CORVANE_STD_HASH(corvane::InterjurisdictionalOffset);
CORVANE_STD_HASH(corvane::CommorientesPair);
CORVANE_STD_HASH(corvane::CommorientesContext);
CORVANE_STD_HASH(corvane::Survivors);
