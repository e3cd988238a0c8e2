/*
 * Maps each recipient class to its stored text, a display label and a legal explanation, and
 * answers the two dependant tests that the route and tax logic rely on. The recipientTexts table
 * serves both raw-value directions and JSON, so its strings must stay equal to the enumerator
 * names. A new class needs a row there and a case in each switch.
 */
#include "super/RecipientClassification.hpp"

#include <string>

#include "domain/CaseCoding.hpp"
#include "domain/json/Json.hpp"

namespace corvane {

namespace {
constexpr std::array<std::pair<RecipientClassification, std::string_view>, 5> recipientTexts{{
    {RecipientClassification::spouse, "spouse"},
    {RecipientClassification::childUnder18, "childUnder18"},
    {RecipientClassification::otherDeathBenefitsDependant, "otherDeathBenefitsDependant"},
    {RecipientClassification::adultIndependentChild, "adultIndependentChild"},
    {RecipientClassification::otherNonDependant, "otherNonDependant"},
}};
}  // namespace

std::string_view rawValue(RecipientClassification r) {
    return enumerationText(recipientTexts, r);
}

std::optional<RecipientClassification> recipientClassificationFromRawValue(std::string_view text) {
    return enumerationFromText(recipientTexts, text);
}

// The label opens the out-of-scope message built for a direct route, e.g. "Other non-dependant is
// not a SIS dependant under SIS Act 1993 s 10...".
std::string_view displayLabel(RecipientClassification r) {
    switch (r) {
        case RecipientClassification::spouse: return "Surviving spouse";
        case RecipientClassification::childUnder18: return "Child under 18";
        case RecipientClassification::otherDeathBenefitsDependant: return "Other death benefits dependant";
        case RecipientClassification::adultIndependentChild: return "Adult independent child";
        case RecipientClassification::otherNonDependant: return "Other non-dependant";
    }
    // Reached only for a value outside the five enumerators, such as one cast from an integer; the
    // empty view then gives an empty label.
    return {};
}

std::string_view explanation(RecipientClassification r) {
    switch (r) {
        case RecipientClassification::spouse:
            return "Spouse \u2014 SIS dependant (s 10 SIS Act) AND tax dependant (s 302-195 ITAA 1997). The fund can "
                   "pay "
                   "the spouse directly and the lump sum is wholly tax-free under s 302-60.";
        case RecipientClassification::childUnder18:
            return "Child under 18 \u2014 SIS dependant (s 10 SIS Act) AND tax dependant (s 302-195 ITAA 1997). The "
                   "fund can pay the trustee for the child's benefit and the lump sum is wholly tax-free under s "
                   "302-60.";
        case RecipientClassification::otherDeathBenefitsDependant:
            return "Other death benefits dependant \u2014 SIS dependant via interdependency (s 10A SIS Act) or "
                   "financial dependence (s 10 SIS Act); also a tax dependant under ITAA 1997 s 302-195(1)(c) or "
                   "(d). Lump sum is tax-free under s 302-60.";
        case RecipientClassification::adultIndependentChild:
            return "Adult independent child \u2014 SIS dependant (a \"child\" of any age under s 10 SIS Act), so the "
                   "fund CAN pay them directly. BUT not a tax dependant under ITAA 1997 s 302-195 because they are "
                   "not under 18 and were not financially dependent on the deceased. The taxable component is "
                   "therefore taxed at the concessional non-dependant rates (s 302-145 / s 302-150).";
        // This text and the out-of-scope message both send the user to the estate route, since
        // outOfScopeMessage blocks the direct route for this class.
        case RecipientClassification::otherNonDependant:
            return "Neither a SIS dependant nor a tax dependant. The trustee usually pays the deceased's legal "
                   "personal representative; the LPR distributes per the will / intestacy. Tax treatment follows "
                   "the ultimate beneficiary's status (s 302-10 pathway): choose the estate route above to estimate "
                   "it.";
    }
    return {};
}

// Defined by exclusion: only otherNonDependant fails, so an added class would count as a SIS
// dependant until this changes. outOfScopeMessage uses this test to block direct payment.
bool isSISDependant(RecipientClassification r) {
    return r != RecipientClassification::otherNonDependant;
}

// Listed explicitly, so adultIndependentChild is the one class that passes isSISDependant but
// fails here: it can be paid directly yet is taxed as a non-dependant.
bool isTaxDependant(RecipientClassification r) {
    return r == RecipientClassification::spouse || r == RecipientClassification::childUnder18 ||
           r == RecipientClassification::otherDeathBenefitsDependant;
}

RecipientClassification JsonCoding<RecipientClassification>::decode(const json::Node& node) {
    return decodeTextEnumeration(node, recipientTexts);
}

// Writes the same text that rawValue returns, so encoded values read back through decode's table.
void JsonCoding<RecipientClassification>::encode(json::Writer& writer, RecipientClassification value) {
    writer.string(rawValue(value));
}

}  // namespace corvane
