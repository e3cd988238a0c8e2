#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "domain/Calendar.hpp"
#include "domain/Decimal.hpp"
#include "domain/Distribution.hpp"
#include "domain/Instant.hpp"
#include "domain/PersonID.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/NormalizedSurvivors.hpp"
#include "intestacy/SpouseShareBreakdown.hpp"
#include "intestacy/StatutoryLegacyCalculator.hpp"

namespace corvane {

// No interest rate exists for the year in which legacy interest begins.
class InterestRateMissing : public std::runtime_error {
public:
    explicit InterestRateMissing(int interestYear);
    int interestYear() const { return interestYear_; }

private:
    int interestYear_;
};

// One evaluator per class of Chapter 4, each reading only the normalised survivors and giving
// the entitlements of its class (empty when the class has no taker). The engine calls them in
// statutory order. Every entitlement made here has exactly one capacity.
//
// The calendar argument is the user's current calendar, in which the first anniversary of the
// death is formed; the overloads without it use the process's local time zone.
namespace BranchEvaluators {

// The display label of a spouse's entry.
inline constexpr std::string_view spouseLabel = "Surviving spouse";

// The State of New South Wales as a taker: 00000000-0000-0000-0000-000000000001.
const PersonID& stateOfNSWPersonID();

// True when a top-level issue line has another parent who is not a qualified spouse
// (`other`, or a spouse id that is not qualified). Descendants are not inspected.
bool hasNonSharedIssue(const NormalizedSurvivors& normalized);

// The spouse or spouses: everything when all issue are theirs (ss 111, 112, 123, 125(1)(c));
// otherwise the personal effects, the statutory legacy less interjurisdictional offsets with
// its interest, and half the remainder, the other half to the issue per stirpes (ss 113, 124,
// 127). Needs at least one qualified spouse. Throws StatutoryLegacyError or InterestRateMissing.
std::vector<Entitlement> spouseBranch(const NormalizedSurvivors& normalized, const IntestacyDataPack& data,
                                      Instant asOf, const TimeZone& calendar);
std::vector<Entitlement> spouseBranch(const NormalizedSurvivors& normalized, const IntestacyDataPack& data,
                                      Instant asOf);

// The make-up of the spouse's share when a statutory legacy applies (issue not all shared with
// the spouse); absent otherwise. Needs at least one qualified spouse. Throws
// StatutoryLegacyError or InterestRateMissing. The spouse branch divides exactly this.
std::optional<SpouseShareBreakdown> spouseShare(const NormalizedSurvivors& normalized, const IntestacyDataPack& data,
                                                Instant asOf, const TimeZone& calendar);

// The spouse branch together with the statutory legacy it looked up (present exactly when the
// issue is not all shared), so that the caller can record the figures without a second lookup.
struct SpouseBranchOutcome {
    std::vector<Entitlement> entitlements;
    std::optional<StatutoryLegacyResult> legacy;
};
SpouseBranchOutcome spouseBranchWithLegacy(const NormalizedSurvivors& normalized, const IntestacyDataPack& data,
                                           Instant asOf, const TimeZone& calendar);

std::vector<Entitlement> issueBranch(const NormalizedSurvivors& normalized);         // s 127
std::vector<Entitlement> parentsBranch(const NormalizedSurvivors& normalized);       // s 128
std::vector<Entitlement> siblingsBranch(const NormalizedSurvivors& normalized);      // s 129
std::vector<Entitlement> grandparentsBranch(const NormalizedSurvivors& normalized);  // s 130
std::vector<Entitlement> auntsUnclesBranch(const NormalizedSurvivors& normalized);   // s 131
std::vector<Entitlement> bonaVacantia(const NormalizedSurvivors& normalized);        // s 136

// The whole net estate split equally among the given spouses.
std::vector<Entitlement> spousesTakeAll(const NormalizedSurvivors& normalized, const std::vector<SpouseEntry>& spouses);

// Simple interest on the legacy from the first anniversary of the death to `asOf`, at the rate
// of the anniversary's calendar year for the whole period, over years of 365.25 days; rounded
// to cents. 0 when `asOf` is not after the anniversary. Throws InterestRateMissing.
Decimal accruedLegacyInterest(const Decimal& principal, Instant deathDate, Instant asOf, const IntestacyDataPack& data,
                              const TimeZone& calendar);
// The same with its working; absent when `asOf` is not after the anniversary.
std::optional<SpouseShareBreakdown::LegacyInterest> legacyInterest(const Decimal& principal, Instant deathDate,
                                                                   Instant asOf, const IntestacyDataPack& data,
                                                                   const TimeZone& calendar);

}  // namespace BranchEvaluators

}  // namespace corvane
