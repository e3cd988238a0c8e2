#pragma once

// The records in which an intestacy distribution is handed back.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "domain/CaseCoding.hpp"
#include "domain/Decimal.hpp"
#include "domain/Hashing.hpp"
#include "domain/Instant.hpp"
#include "domain/Money.hpp"
#include "domain/People.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// One head of entitlement.
struct EntitlementCapacity {
    std::string label;  // "Whole estate", "Per stirpes share", "Bona vacantia", ...
    Money amount;
    std::string sectionCite;  // "s 127"

    friend bool operator==(const EntitlementCapacity&, const EntitlementCapacity&) = default;
    friend void hashAppend(Hasher& h, const EntitlementCapacity& v) { hashAll(h, v.label, v.amount, v.sectionCite); }
};

// What one person takes: `amount` is the sum of the capacities' amounts.
struct Entitlement {
    Person person;
    std::string displayLabel;  // "Surviving spouse", "Issue", ...; merged labels joined by " + "
    std::vector<EntitlementCapacity> capacities;
    Money amount;

    friend bool operator==(const Entitlement&, const Entitlement&) = default;
    friend void hashAppend(Hasher& h, const Entitlement& v) {
        hashAll(h, v.person, v.displayLabel, v.capacities, v.amount);
    }
};

// A citation attached to a whole distribution.
struct DistributionCitation {
    std::string sectionLabel;
    std::optional<std::string> url;  // an absolute URL
    std::optional<std::string> note;

    friend bool operator==(const DistributionCitation&, const DistributionCitation&) = default;
    friend void hashAppend(Hasher& h, const DistributionCitation& v) { hashAll(h, v.sectionLabel, v.url, v.note); }
};

// An advisory note on a distribution.
struct DistributionNote {
    // Lifetime gifts are not brought into account (s 140).
    CORVANE_PAYLOADLESS_CASE(S140NoHotchpot, "s140NoHotchpot");
    // A minor's interest vests at once (s 138).
    CORVANE_PAYLOADLESS_CASE(S138MinorsVestImmediately, "s138MinorsVestImmediately");
    // The spouse may elect to acquire estate property (ss 115–121).
    CORVANE_PAYLOADLESS_CASE(S115to121SpousePreferentialAcquisition, "s115to121SpousePreferentialAcquisition");
    // The 30-day rule was suspended because the estate would otherwise have passed to the State.
    CORVANE_PAYLOADLESS_CASE(S107_2EstateWouldHavePassedToState, "s107_2EstateWouldHavePassedToState");
    // The statutory legacy is reduced by an amount paid under another jurisdiction's law.
    struct S106_3InterjurisdictionalOffsetApplied {
        static constexpr std::string_view caseName = "s106_3InterjurisdictionalOffsetApplied";
        std::string jurisdiction;
        Money amount;
        friend bool operator==(const S106_3InterjurisdictionalOffsetApplied&,
                               const S106_3InterjurisdictionalOffsetApplied&) = default;
        friend void hashAppend(Hasher& h, const S106_3InterjurisdictionalOffsetApplied& v) {
            hashAll(h, v.jurisdiction, v.amount);
        }
    };
    // The State may waive its bona vacantia interest (s 137).
    CORVANE_PAYLOADLESS_CASE(S137StateWaiverAvailable, "s137StateWaiverAvailable");

    std::variant<S140NoHotchpot, S138MinorsVestImmediately, S115to121SpousePreferentialAcquisition,
                 S107_2EstateWouldHavePassedToState, S106_3InterjurisdictionalOffsetApplied, S137StateWaiverAvailable>
        value;

    static DistributionNote s140NoHotchpot() { return {S140NoHotchpot{}}; }
    static DistributionNote s138MinorsVestImmediately() { return {S138MinorsVestImmediately{}}; }
    static DistributionNote s115to121SpousePreferentialAcquisition() {
        return {S115to121SpousePreferentialAcquisition{}};
    }
    static DistributionNote s107_2EstateWouldHavePassedToState() { return {S107_2EstateWouldHavePassedToState{}}; }
    static DistributionNote s106_3InterjurisdictionalOffsetApplied(std::string jurisdiction, Money amount) {
        return {S106_3InterjurisdictionalOffsetApplied{std::move(jurisdiction), amount}};
    }
    static DistributionNote s137StateWaiverAvailable() { return {S137StateWaiverAvailable{}}; }

    std::string_view caseName() const { return corvane::caseName(value); }

    friend bool operator==(const DistributionNote&, const DistributionNote&) = default;
    friend void hashAppend(Hasher& h, const DistributionNote& v) { hashAppend(h, v.value); }
};

// The data behind a statutory legacy, or the placeholders when none applied.
struct ScheduleRefs {
    std::string cpiQuarter;
    Decimal cpiIndexValue;
    std::string cpiBaseQuarter;
    Instant cpiPublicationDate;
    std::optional<std::string> cpiBaseConversionApplied;
    std::optional<std::string> ministerSubstitution;
    Decimal rbaCashRatePct;
    Instant rbaPublicationDate;
    int interestBeginYear = 0;
    Decimal interestRatePct;

    // "n/a", 0 and the death date throughout: no statutory legacy applied.
    static ScheduleRefs placeholder(Instant deathDate) {
        return {"n/a", Decimal{}, "n/a", deathDate, std::nullopt, std::nullopt, Decimal{}, deathDate, 0, Decimal{}};
    }
    // True when these are the placeholders: no statutory legacy applied.
    bool isPlaceholder() const { return *this == placeholder(cpiPublicationDate); }

    friend bool operator==(const ScheduleRefs&, const ScheduleRefs&) = default;
    friend void hashAppend(Hasher& h, const ScheduleRefs& v) {
        hashAll(h, v.cpiQuarter, v.cpiIndexValue, v.cpiBaseQuarter, v.cpiPublicationDate, v.cpiBaseConversionApplied,
                v.ministerSubstitution, v.rbaCashRatePct, v.rbaPublicationDate, v.interestBeginYear, v.interestRatePct);
    }
};

// One computed distribution of a net intestate estate.
struct Distribution {
    Money netIntestateEstate;
    Instant deathDate;
    std::vector<Entitlement> entitlements;
    std::vector<DistributionCitation> citations;
    std::vector<DistributionNote> infoNotes;
    Instant calculatedAt;
    ScheduleRefs scheduleRefs;

    friend bool operator==(const Distribution&, const Distribution&) = default;
    friend void hashAppend(Hasher& h, const Distribution& v) {
        hashAll(h, v.netIntestateEstate, v.deathDate, v.entitlements, v.citations, v.infoNotes, v.calculatedAt,
                v.scheduleRefs);
    }
};

template <>
struct JsonCoding<EntitlementCapacity> {
    static EntitlementCapacity decode(const json::Node& node);
    static void encode(json::Writer& writer, const EntitlementCapacity& value);
};
template <>
struct JsonCoding<Entitlement> {
    static Entitlement decode(const json::Node& node);
    static void encode(json::Writer& writer, const Entitlement& value);
};
template <>
struct JsonCoding<DistributionCitation> {
    static DistributionCitation decode(const json::Node& node);
    static void encode(json::Writer& writer, const DistributionCitation& value);
};
template <>
struct JsonCoding<DistributionNote::S106_3InterjurisdictionalOffsetApplied> {
    static DistributionNote::S106_3InterjurisdictionalOffsetApplied decode(const json::Node& node);
    static void encode(json::Writer& writer, const DistributionNote::S106_3InterjurisdictionalOffsetApplied& value);
};
template <>
struct JsonCoding<DistributionNote> {
    static DistributionNote decode(const json::Node& node);
    static void encode(json::Writer& writer, const DistributionNote& value);
};
template <>
struct JsonCoding<ScheduleRefs> {
    static ScheduleRefs decode(const json::Node& node);
    static void encode(json::Writer& writer, const ScheduleRefs& value);
};
template <>
struct JsonCoding<Distribution> {
    static Distribution decode(const json::Node& node);
    static void encode(json::Writer& writer, const Distribution& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::EntitlementCapacity);
CORVANE_STD_HASH(corvane::Entitlement);
CORVANE_STD_HASH(corvane::DistributionCitation);
CORVANE_STD_HASH(corvane::DistributionNote);
CORVANE_STD_HASH(corvane::ScheduleRefs);
CORVANE_STD_HASH(corvane::Distribution);
