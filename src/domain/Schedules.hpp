/*
 * Describes the two fee scales a quote draws on. A ProgressiveSchedule holds a list of
 * ProgressiveBracket values, each with a base fee and a marginal rate. A SteppedSchedule holds
 * SteppedBracket values, each with one flat fee. Both carry the same identifying and citation
 * fields, which ScheduleRef copies, plus defaulted equality, a hand-maintained hashAppend and JSON
 * coding declarations implemented with matching key names in Schedules.cpp.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/Hashing.hpp"
#include "domain/Instant.hpp"
#include "domain/Jurisdiction.hpp"
#include "domain/Money.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// One bracket of a progressive scale: a base fee plus a marginal rate per unit above the lower
// bound. No upper bound means open-ended.
struct ProgressiveBracket {
    Money lowerBound;
    std::optional<Money> upperBound;
    Money baseFee;
    // Following the comment above, a value 150 units above lowerBound prices as baseFee plus 150 ×
    // marginalRatePerUnit.
    Money marginalRatePerUnit;

    friend bool operator==(const ProgressiveBracket&, const ProgressiveBracket&) = default;
    friend void hashAppend(Hasher& h, const ProgressiveBracket& v) {
        hashAll(h, v.lowerBound, v.upperBound, v.baseFee, v.marginalRatePerUnit);
    }
};

// The professional fee scale.
struct ProgressiveSchedule {
    std::string id;
    Jurisdiction jurisdiction = Jurisdiction::nsw;
    std::string title;
    std::string sourceCitation;
    std::string sourceUrl;
    Instant effectiveFrom;
    Money unitSize;
    // One flag for the whole schedule, applied to every bracket alike; it defaults to true when
    // the struct is built in code, but decoding reads it as a required field.
    bool upperBoundsInclusive = true;
    std::vector<ProgressiveBracket> brackets;

    // Equality compares every member, including brackets element by element, and hashAppend feeds
    // the same members in declaration order; a new member must be added to hashAll by hand.
    friend bool operator==(const ProgressiveSchedule&, const ProgressiveSchedule&) = default;
    friend void hashAppend(Hasher& h, const ProgressiveSchedule& v) {
        hashAll(h, v.id, v.jurisdiction, v.title, v.sourceCitation, v.sourceUrl, v.effectiveFrom, v.unitSize,
                v.upperBoundsInclusive, v.brackets);
    }
};

// One bracket of a stepped scale: one flat fee.
struct SteppedBracket {
    Money lowerBound;
    std::optional<Money> upperBound;
    Money fee;

    friend bool operator==(const SteppedBracket&, const SteppedBracket&) = default;
    friend void hashAppend(Hasher& h, const SteppedBracket& v) { hashAll(h, v.lowerBound, v.upperBound, v.fee); }
};

// The court filing fee scale.
struct SteppedSchedule {
    std::string id;
    Jurisdiction jurisdiction = Jurisdiction::nsw;
    std::string title;
    std::string sourceCitation;
    std::string sourceUrl;
    Instant effectiveFrom;
    // Defaults to true; the progressive schedule has no GST flag of its own.
    bool gstExempt = true;
    bool upperBoundsInclusive = true;
    std::vector<SteppedBracket> brackets;

    friend bool operator==(const SteppedSchedule&, const SteppedSchedule&) = default;
    friend void hashAppend(Hasher& h, const SteppedSchedule& v) {
        hashAll(h, v.id, v.jurisdiction, v.title, v.sourceCitation, v.sourceUrl, v.effectiveFrom, v.gstExempt,
                v.upperBoundsInclusive, v.brackets);
    }
};

template <>
struct JsonCoding<ProgressiveBracket> {
    static ProgressiveBracket decode(const json::Node& node);
    static void encode(json::Writer& writer, const ProgressiveBracket& value);
};
template <>
struct JsonCoding<ProgressiveSchedule> {
    static ProgressiveSchedule decode(const json::Node& node);
    static void encode(json::Writer& writer, const ProgressiveSchedule& value);
};
template <>
struct JsonCoding<SteppedBracket> {
    static SteppedBracket decode(const json::Node& node);
    static void encode(json::Writer& writer, const SteppedBracket& value);
};
template <>
struct JsonCoding<SteppedSchedule> {
    static SteppedSchedule decode(const json::Node& node);
    static void encode(json::Writer& writer, const SteppedSchedule& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::ProgressiveBracket);
CORVANE_STD_HASH(corvane::ProgressiveSchedule);
CORVANE_STD_HASH(corvane::SteppedBracket);
CORVANE_STD_HASH(corvane::SteppedSchedule);
