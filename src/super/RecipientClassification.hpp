#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "domain/Hashing.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// Who receives a lump-sum superannuation death benefit. The raw value is the case name.
enum class RecipientClassification {
    spouse,
    childUnder18,
    otherDeathBenefitsDependant,
    adultIndependentChild,
    otherNonDependant,
};

inline constexpr std::array<RecipientClassification, 5> allRecipientClassifications{
    RecipientClassification::spouse, RecipientClassification::childUnder18,
    RecipientClassification::otherDeathBenefitsDependant, RecipientClassification::adultIndependentChild,
    RecipientClassification::otherNonDependant};

std::string_view rawValue(RecipientClassification r);
std::optional<RecipientClassification> recipientClassificationFromRawValue(std::string_view text);
std::string_view displayLabel(RecipientClassification r);
std::string_view explanation(RecipientClassification r);
// A dependant under s 10 SIS Act: the fund may pay them directly.
bool isSISDependant(RecipientClassification r);
// A death benefits dependant under s 302-195 ITAA 1997: the lump sum is tax-free to them.
bool isTaxDependant(RecipientClassification r);
inline bool isDependant(RecipientClassification r) {
    return isTaxDependant(r);
}

inline void hashAppend(Hasher& h, RecipientClassification r) {
    h.mix(static_cast<std::uint64_t>(r));
}

template <>
struct JsonCoding<RecipientClassification> {
    static RecipientClassification decode(const json::Node& node);
    static void encode(json::Writer& writer, RecipientClassification value);
};

}  // namespace corvane
