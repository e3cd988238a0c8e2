/*
 * Describes a pricing request and its priced result. An EstateInput carries what to price. A Quote
 * pairs that input with the computed fee amounts and a Citations record, which holds one
 * ScheduleRef for the professional schedule and one for the filing schedule, each built by
 * ScheduleRef::of from the schedule it names. Every record gets defaulted member-wise equality, a
 * hand-written hashAppend over the same members, and JSON coding declarations.
 */
#pragma once

#include <optional>
#include <string>

#include "domain/Hashing.hpp"
#include "domain/Instant.hpp"
#include "domain/Jurisdiction.hpp"
#include "domain/Money.hpp"
#include "domain/Schedules.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// What the user asks to have priced.
struct EstateInput {
    Money grossValue;
    std::optional<std::string> matterReference;
    bool includeGST = true;
    Instant applicationDate;
    Jurisdiction jurisdiction = Jurisdiction::nsw;

    // Defaulted equality picks up a new member by itself, but hashAppend lists members by hand, so
    // a member added to the struct must also be added to hashAll or it will never affect the hash.
    friend bool operator==(const EstateInput&, const EstateInput&) = default;
    friend void hashAppend(Hasher& h, const EstateInput& v) {
        hashAll(h, v.grossValue, v.matterReference, v.includeGST, v.applicationDate, v.jurisdiction);
    }
};

// A quote's reference to one schedule it used.
struct ScheduleRef {
    std::string id;
    std::string title;
    std::string sourceCitation;
    std::string sourceUrl;
    Instant effectiveFrom;

    // Copies only the identifying and citation fields; brackets, jurisdiction and the
    // schedule-specific flags are left behind, so a quote keeps no copy of the rates it used.
    static ScheduleRef of(const ProgressiveSchedule& s) {
        return {s.id, s.title, s.sourceCitation, s.sourceUrl, s.effectiveFrom};
    }
    static ScheduleRef of(const SteppedSchedule& s) {
        return {s.id, s.title, s.sourceCitation, s.sourceUrl, s.effectiveFrom};
    }

    friend bool operator==(const ScheduleRef&, const ScheduleRef&) = default;
    friend void hashAppend(Hasher& h, const ScheduleRef& v) {
        hashAll(h, v.id, v.title, v.sourceCitation, v.sourceUrl, v.effectiveFrom);
    }
};

struct Citations {
    ScheduleRef professionalSchedule;
    ScheduleRef filingSchedule;

    friend bool operator==(const Citations&, const Citations&) = default;
    friend void hashAppend(Hasher& h, const Citations& v) { hashAll(h, v.professionalSchedule, v.filingSchedule); }
};

// A priced estate.
struct Quote {
    EstateInput input;
    Money professionalFee;
    Money professionalFeeGST;
    Money filingFee;
    Money total;
    Citations citations;
    // calculatedAt takes part in equality and hashing, so two quotes of the same input made at
    // different instants compare unequal.
    Instant calculatedAt;

    friend bool operator==(const Quote&, const Quote&) = default;
    friend void hashAppend(Hasher& h, const Quote& v) {
        hashAll(h, v.input, v.professionalFee, v.professionalFeeGST, v.filingFee, v.total, v.citations, v.calculatedAt);
    }
};

template <>
struct JsonCoding<EstateInput> {
    static EstateInput decode(const json::Node& node);
    static void encode(json::Writer& writer, const EstateInput& value);
};
template <>
struct JsonCoding<ScheduleRef> {
    static ScheduleRef decode(const json::Node& node);
    static void encode(json::Writer& writer, const ScheduleRef& value);
};
template <>
struct JsonCoding<Citations> {
    static Citations decode(const json::Node& node);
    static void encode(json::Writer& writer, const Citations& value);
};
template <>
struct JsonCoding<Quote> {
    static Quote decode(const json::Node& node);
    static void encode(json::Writer& writer, const Quote& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::EstateInput);
CORVANE_STD_HASH(corvane::ScheduleRef);
CORVANE_STD_HASH(corvane::Citations);
CORVANE_STD_HASH(corvane::Quote);
