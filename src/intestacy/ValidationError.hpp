/*
 * Declares ValidationError, an exception whose only state is a variant of fourteen cases. Eleven
 * cases carry no data; SurvivalFactUnknown and CommorientesPairReferencesUnknownPerson each carry
 * a PersonID, and MultipleErrors carries nested errors. Static factories build each case. Equality
 * and hashing both read the variant, so they agree: errors match only in the same case with equal
 * payloads. JSON coding is declared for the payload cases and for the whole error.
 */
#pragma once

#include <exception>
#include <string_view>
#include <variant>
#include <vector>

#include "domain/CaseCoding.hpp"
#include "domain/Hashing.hpp"
#include "domain/PersonID.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// A problem with an intestacy input that makes a distribution impossible or unlawful to compute.
// Each case has one fixed message (`message`). An error value: it can be thrown.
struct ValidationError : std::exception {
    // The macro cases carry no data. The three cases written out as structs below each carry one
    // field, with a static caseName, defaulted equality and a hashAppend that feeds only that
    // field.
    CORVANE_PAYLOADLESS_CASE(NetIntestateEstateNotProvided, "netIntestateEstateNotProvided");
    CORVANE_PAYLOADLESS_CASE(DeathDateInFuture, "deathDateInFuture");
    CORVANE_PAYLOADLESS_CASE(SpouseDoesNotSatisfyS105, "spouseDoesNotSatisfyS105");
    CORVANE_PAYLOADLESS_CASE(DeFactoSpouseMissingLiveTogetherEvidence, "deFactoSpouseMissingLiveTogetherEvidence");
    CORVANE_PAYLOADLESS_CASE(MultipleSpouseNoticeOrTimeConditionsNotMet, "multipleSpouseNoticeOrTimeConditionsNotMet");
    CORVANE_PAYLOADLESS_CASE(AdoptedChildMissingAdoptingParent, "adoptedChildMissingAdoptingParent");
    struct SurvivalFactUnknown {
        static constexpr std::string_view caseName = "survivalFactUnknown";
        // The person whose survival is in doubt. Two errors of this case differ only by this id.
        PersonID person;
        friend bool operator==(const SurvivalFactUnknown&, const SurvivalFactUnknown&) = default;
        friend void hashAppend(Hasher& h, const SurvivalFactUnknown& v) { hashAppend(h, v.person); }
    };
    CORVANE_PAYLOADLESS_CASE(IssueLineReferencesUnknownOtherParent, "issueLineReferencesUnknownOtherParent");
    CORVANE_PAYLOADLESS_CASE(AuntUncleAliveButCousinsPopulated, "auntUncleAliveButCousinsPopulated");
    CORVANE_PAYLOADLESS_CASE(AuntUncleNotAliveButNoCousinsAndNoOtherTaker,
                             "auntUncleNotAliveButNoCousinsAndNoOtherTaker");
    struct CommorientesPairReferencesUnknownPerson {
        static constexpr std::string_view caseName = "commorientesPairReferencesUnknownPerson";
        PersonID person;
        friend bool operator==(const CommorientesPairReferencesUnknownPerson&,
                               const CommorientesPairReferencesUnknownPerson&) = default;
        friend void hashAppend(Hasher& h, const CommorientesPairReferencesUnknownPerson& v) { hashAppend(h, v.person); }
    };
    CORVANE_PAYLOADLESS_CASE(InterjurisdictionalOffsetWithoutSpouse, "interjurisdictionalOffsetWithoutSpouse");
    // An offset's amountPaid is below zero: a payment cannot be negative (it would raise the legacy).
    CORVANE_PAYLOADLESS_CASE(InterjurisdictionalOffsetNegativePayment, "interjurisdictionalOffsetNegativePayment");
    struct MultipleErrors {
        static constexpr std::string_view caseName = "multipleErrors";
        // A struct can hold a std::vector of its own enclosing type while that type is still
        // incomplete, which the standard allows for vector, so errors can nest to any depth.
        std::vector<ValidationError> errors;
        friend bool operator==(const MultipleErrors&, const MultipleErrors&) = default;
        friend void hashAppend(Hasher& h, const MultipleErrors& v) { hashAppend(h, v.errors); }
    };

    using Value =
        std::variant<NetIntestateEstateNotProvided, DeathDateInFuture, SpouseDoesNotSatisfyS105,
                     DeFactoSpouseMissingLiveTogetherEvidence, MultipleSpouseNoticeOrTimeConditionsNotMet,
                     AdoptedChildMissingAdoptingParent, SurvivalFactUnknown, IssueLineReferencesUnknownOtherParent,
                     AuntUncleAliveButCousinsPopulated, AuntUncleNotAliveButNoCousinsAndNoOtherTaker,
                     CommorientesPairReferencesUnknownPerson, InterjurisdictionalOffsetWithoutSpouse,
                     InterjurisdictionalOffsetNegativePayment, MultipleErrors>;
    Value value;

    // A default-constructed error holds the variant's first alternative,
    // NetIntestateEstateNotProvided.
    ValidationError() = default;
    // Not explicit, so a Value converts to an error implicitly.
    ValidationError(Value v) : value(std::move(v)) {}
    // This template is what lets a factory return a bare case struct: going through the Value
    // constructor would need two user-defined conversions in a row, which implicit conversion does
    // not allow.
    template <class Case>
    requires std::is_constructible_v<Value, Case> ValidationError(Case c) : value(std::move(c)) {}

    static ValidationError netIntestateEstateNotProvided() { return NetIntestateEstateNotProvided{}; }
    static ValidationError deathDateInFuture() { return DeathDateInFuture{}; }
    static ValidationError spouseDoesNotSatisfyS105() { return SpouseDoesNotSatisfyS105{}; }
    static ValidationError deFactoSpouseMissingLiveTogetherEvidence() {
        return DeFactoSpouseMissingLiveTogetherEvidence{};
    }
    static ValidationError multipleSpouseNoticeOrTimeConditionsNotMet() {
        return MultipleSpouseNoticeOrTimeConditionsNotMet{};
    }
    static ValidationError adoptedChildMissingAdoptingParent() { return AdoptedChildMissingAdoptingParent{}; }
    // Only this factory and commorientesPairReferencesUnknownPerson take an argument, the PersonID
    // stored as the payload.
    static ValidationError survivalFactUnknown(PersonID person) { return SurvivalFactUnknown{person}; }
    static ValidationError issueLineReferencesUnknownOtherParent() { return IssueLineReferencesUnknownOtherParent{}; }
    static ValidationError auntUncleAliveButCousinsPopulated() { return AuntUncleAliveButCousinsPopulated{}; }
    static ValidationError auntUncleNotAliveButNoCousinsAndNoOtherTaker() {
        return AuntUncleNotAliveButNoCousinsAndNoOtherTaker{};
    }
    static ValidationError commorientesPairReferencesUnknownPerson(PersonID person) {
        return CommorientesPairReferencesUnknownPerson{person};
    }
    static ValidationError interjurisdictionalOffsetWithoutSpouse() { return InterjurisdictionalOffsetWithoutSpouse{}; }
    static ValidationError interjurisdictionalOffsetNegativePayment() {
        return InterjurisdictionalOffsetNegativePayment{};
    }
    // Takes the vector by value and moves it into the case.
    static ValidationError multipleErrors(std::vector<ValidationError> errors) {
        return MultipleErrors{std::move(errors)};
    }

    // The name is qualified to reach the namespace-level caseName, which this member function
    // would otherwise hide inside the class.
    std::string_view caseName() const { return corvane::caseName(value); }
    // The fixed message shown to the user for this case.
    const char* what() const noexcept override;

    // Variants holding different alternatives compare unequal, so two errors are equal only when
    // they are the same case with equal payloads.
    friend bool operator==(const ValidationError& a, const ValidationError& b) { return a.value == b.value; }
    friend void hashAppend(Hasher& h, const ValidationError& v) { hashAppend(h, v.value); }
};

// The one line of text the form shows for an error. Payloads and the entry at fault are not
// part of the message.
std::string_view message(const ValidationError& error);

// Each decode and encode writes the case's field as an object under the key "_0"; the whole-error
// coding delegates to CaseCoding.
template <>
struct JsonCoding<ValidationError::SurvivalFactUnknown> {
    static ValidationError::SurvivalFactUnknown decode(const json::Node& node);
    static void encode(json::Writer& writer, const ValidationError::SurvivalFactUnknown& value);
};
template <>
struct JsonCoding<ValidationError::CommorientesPairReferencesUnknownPerson> {
    static ValidationError::CommorientesPairReferencesUnknownPerson decode(const json::Node& node);
    static void encode(json::Writer& writer, const ValidationError::CommorientesPairReferencesUnknownPerson& value);
};
template <>
struct JsonCoding<ValidationError::MultipleErrors> {
    static ValidationError::MultipleErrors decode(const json::Node& node);
    static void encode(json::Writer& writer, const ValidationError::MultipleErrors& value);
};
template <>
struct JsonCoding<ValidationError> {
    static ValidationError decode(const json::Node& node);
    static void encode(json::Writer& writer, const ValidationError& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::ValidationError);
