/*
 * Gives every ValidationError case its one user-facing message, and supplies JSON coding for the
 * cases that carry a payload and for the error as a whole. messageText is the single table of
 * messages: what() and message() both read it, so the two cannot disagree. Each payload case is
 * written as an object holding its one field under the key "_0". A whole error is coded by handing
 * its variant to CaseCoding.
 */
#include "intestacy/ValidationError.hpp"

#include "domain/json/Json.hpp"

namespace corvane {

namespace {

// Inherits the call operator of every lambda it is built from, so std::visit sees one callable
// with an overload for each case.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// This deduction guide lets Overloaded{...} be written without template arguments.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Every lambda returns a string literal, so the pointer stays valid for the life of the program.
// Because std::visit needs a handler for each alternative, adding a case to Value fails to compile
// until it has a message here.
const char* messageText(const ValidationError::Value& value) {
    using E = ValidationError;
    return std::visit(
        Overloaded{
            [](const E::NetIntestateEstateNotProvided&) { return "Provide a net intestate estate amount."; },
            [](const E::DeathDateInFuture&) { return "Date of death is in the future."; },
            [](const E::SpouseDoesNotSatisfyS105&) {
                return "De facto spouse must meet s 105 (2 years or shared child).";
            },
            [](const E::DeFactoSpouseMissingLiveTogetherEvidence&) {
                return "De facto spouse must satisfy s 21C 'live together as a couple'.";
            },
            [](const E::MultipleSpouseNoticeOrTimeConditionsNotMet&) {
                return "Multi-spouse s 125(2) preconditions not confirmed.";
            },
            [](const E::AdoptedChildMissingAdoptingParent&) {
                return "Adopted child missing adopting-parent normalisation (ss 109 / 109A).";
            },
            [](const E::SurvivalFactUnknown&) {
                return "Survival status uncertain \u2014 record commorientes context.";
            },
            [](const E::IssueLineReferencesUnknownOtherParent&) {
                return "An issue line references a spouse that isn't listed.";
            },
            [](const E::AuntUncleAliveButCousinsPopulated&) {
                // The adjacent literals are joined into one at compile time.
                return "An aunt/uncle is marked alive but has cousins listed; cousins only substitute for "
                       "predeceased aunts/uncles (s 131).";
            },
            [](const E::AuntUncleNotAliveButNoCousinsAndNoOtherTaker&) {
                return "A predeceased aunt/uncle has no surviving first cousins.";
            },
            [](const E::CommorientesPairReferencesUnknownPerson&) {
                return "A commorientes pair references an unknown person.";
            },
            [](const E::InterjurisdictionalOffsetWithoutSpouse&) {
                return "s 106(3) interjurisdictional offsets only apply when there is a spouse.";
            },
            [](const E::InterjurisdictionalOffsetNegativePayment&) {
                return "An s 106(3) interjurisdictional offset cannot be a negative payment.";
            },
            [](const E::MultipleErrors&) { return "Multiple validation errors."; },
        },
        value);
}

}  // namespace

const char* ValidationError::what() const noexcept {
    return messageText(value);
}

// The string_view is built from a string literal with a static lifetime, so it never dangles.
std::string_view message(const ValidationError& error) {
    return messageText(error.value);
}

ValidationError::SurvivalFactUnknown JsonCoding<ValidationError::SurvivalFactUnknown>::decode(const json::Node& node) {
    // "_0" is the key used for the single positional field of every payload case.
    return {node.object().field<PersonID>("_0")};
}

void JsonCoding<ValidationError::SurvivalFactUnknown>::encode(json::Writer& w,
                                                              const ValidationError::SurvivalFactUnknown& v) {
    w.beginObject();
    w.field("_0", v.person);
    w.endObject();
}

ValidationError::CommorientesPairReferencesUnknownPerson
JsonCoding<ValidationError::CommorientesPairReferencesUnknownPerson>::decode(const json::Node& node) {
    return {node.object().field<PersonID>("_0")};
}

void JsonCoding<ValidationError::CommorientesPairReferencesUnknownPerson>::encode(
    json::Writer& w, const ValidationError::CommorientesPairReferencesUnknownPerson& v) {
    w.beginObject();
    w.field("_0", v.person);
    w.endObject();
}

ValidationError::MultipleErrors JsonCoding<ValidationError::MultipleErrors>::decode(const json::Node& node) {
    // Each nested error is decoded through JsonCoding<ValidationError>, so a MultipleErrors can
    // itself contain another MultipleErrors.
    return {node.object().field<std::vector<ValidationError>>("_0")};
}

void JsonCoding<ValidationError::MultipleErrors>::encode(json::Writer& w, const ValidationError::MultipleErrors& v) {
    w.beginObject();
    w.field("_0", v.errors);
    w.endObject();
}

ValidationError JsonCoding<ValidationError>::decode(const json::Node& node) {
    // CaseCoding selects the alternative of the variant, and the result is then wrapped by the
    // Value constructor.
    return ValidationError(CaseCoding<ValidationError::Value>::decode(node));
}

void JsonCoding<ValidationError>::encode(json::Writer& w, const ValidationError& v) {
    CaseCoding<ValidationError::Value>::encode(w, v.value);
}

}  // namespace corvane
