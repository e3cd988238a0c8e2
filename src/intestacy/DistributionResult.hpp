#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "domain/CaseCoding.hpp"
#include "domain/Distribution.hpp"
#include "domain/Hashing.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// Why the personal representative must not distribute yet.
enum class PauseReason {
    s133_4IndigenousApplicationPending,  // an application or notice under s 133 is pending (s 133(4))
};

inline constexpr std::array<std::pair<PauseReason, std::string_view>, 1> pauseReasonNames{{
    {PauseReason::s133_4IndigenousApplicationPending, "s133_4IndigenousApplicationPending"},
}};

// Why the calculator does not compute a case.
enum class RefusalReason {
    s135CourtOrderControls,                // an order under s 133 is in force (s 135)
    multipleSpouseAgreementUnderS125_1_a,  // the spouses divide the pool by written agreement
    multipleSpouseCourtOrderUnderS126,     // a court order divides the spouse pool
    partialIntestacyUnsupportedInV1,       // the estate is only partly intestate
    statutoryLegacyDataUnavailable,        // no statutory legacy or interest rate for the death
};

inline constexpr std::array<std::pair<RefusalReason, std::string_view>, 5> refusalReasonNames{{
    {RefusalReason::s135CourtOrderControls, "s135CourtOrderControls"},
    {RefusalReason::multipleSpouseAgreementUnderS125_1_a, "multipleSpouseAgreementUnderS125_1_a"},
    {RefusalReason::multipleSpouseCourtOrderUnderS126, "multipleSpouseCourtOrderUnderS126"},
    {RefusalReason::partialIntestacyUnsupportedInV1, "partialIntestacyUnsupportedInV1"},
    {RefusalReason::statutoryLegacyDataUnavailable, "statutoryLegacyDataUnavailable"},
}};

inline std::string_view caseName(PauseReason v) {
    return enumerationText(pauseReasonNames, v);
}
inline std::string_view caseName(RefusalReason v) {
    return enumerationText(refusalReasonNames, v);
}
inline void hashAppend(Hasher& h, PauseReason v) {
    h.mix(static_cast<std::uint64_t>(v));
}
inline void hashAppend(Hasher& h, RefusalReason v) {
    h.mix(static_cast<std::uint64_t>(v));
}

// What the intestacy engine returns.
struct DistributionResult {
    struct Computed {
        static constexpr std::string_view caseName = "computed";
        Distribution distribution;
        friend bool operator==(const Computed&, const Computed&) = default;
        friend void hashAppend(Hasher& h, const Computed& v) { hashAppend(h, v.distribution); }
    };
    // Do not distribute yet; `provisional` is the advisory distribution computed as if nothing
    // were pending, absent when none could be computed.
    struct Paused {
        static constexpr std::string_view caseName = "paused";
        PauseReason reason = PauseReason::s133_4IndigenousApplicationPending;
        std::optional<Distribution> provisional;
        friend bool operator==(const Paused&, const Paused&) = default;
        friend void hashAppend(Hasher& h, const Paused& v) { hashAll(h, v.reason, v.provisional); }
    };
    struct Refused {
        static constexpr std::string_view caseName = "refused";
        RefusalReason reason = RefusalReason::s135CourtOrderControls;
        friend bool operator==(const Refused&, const Refused&) = default;
        friend void hashAppend(Hasher& h, const Refused& v) { hashAppend(h, v.reason); }
    };

    std::variant<Computed, Paused, Refused> value;

    static DistributionResult computed(Distribution d) { return {Computed{std::move(d)}}; }
    static DistributionResult paused(PauseReason reason, std::optional<Distribution> provisional) {
        return {Paused{reason, std::move(provisional)}};
    }
    static DistributionResult refused(RefusalReason reason) { return {Refused{reason}}; }

    // The distribution of a computed result; null otherwise.
    const Distribution* computedDistribution() const {
        const auto* c = std::get_if<Computed>(&value);
        return c ? &c->distribution : nullptr;
    }
    const Paused* pausedCase() const { return std::get_if<Paused>(&value); }
    const Refused* refusedCase() const { return std::get_if<Refused>(&value); }

    // A computed result with the note appended to its notes, everything else (the clock time
    // included) unchanged; a paused or refused result unchanged, provisional distribution too.
    DistributionResult withNote(DistributionNote note) const& {
        DistributionResult copy = *this;
        return std::move(copy).withNote(std::move(note));
    }
    DistributionResult withNote(DistributionNote note) && {
        if (auto* c = std::get_if<Computed>(&value)) c->distribution.infoNotes.push_back(std::move(note));
        return std::move(*this);
    }

    friend bool operator==(const DistributionResult&, const DistributionResult&) = default;
    friend void hashAppend(Hasher& h, const DistributionResult& v) { hashAppend(h, v.value); }
};

template <>
struct JsonCoding<PauseReason> {
    static PauseReason decode(const json::Node& node);
    static void encode(json::Writer& writer, PauseReason value);
};
template <>
struct JsonCoding<RefusalReason> {
    static RefusalReason decode(const json::Node& node);
    static void encode(json::Writer& writer, RefusalReason value);
};
template <>
struct JsonCoding<DistributionResult::Computed> {
    static DistributionResult::Computed decode(const json::Node& node);
    static void encode(json::Writer& writer, const DistributionResult::Computed& value);
};
template <>
struct JsonCoding<DistributionResult::Paused> {
    static DistributionResult::Paused decode(const json::Node& node);
    static void encode(json::Writer& writer, const DistributionResult::Paused& value);
};
template <>
struct JsonCoding<DistributionResult::Refused> {
    static DistributionResult::Refused decode(const json::Node& node);
    static void encode(json::Writer& writer, const DistributionResult::Refused& value);
};
template <>
struct JsonCoding<DistributionResult> {
    static DistributionResult decode(const json::Node& node);
    static void encode(json::Writer& writer, const DistributionResult& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::DistributionResult);
