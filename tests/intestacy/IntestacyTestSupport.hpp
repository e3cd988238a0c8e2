/*
 * Supplies builders that turn short literals into domain values, so the engine tests can state
 * families, amounts and dates compactly. Ids come from small integers, statuses are named
 * constants, and family() gives an empty survivor record whose relatives each test fills in.
 * testDataPack() assembles a CPI store, a legacy calculator and an interest-rate table, with
 * figures chosen so that the legacy and interest results in the tests come out as round numbers.
 */
#pragma once

// Builders for intestacy tests: readable ids, amounts, dates, families and small data packs.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/Calendar.hpp"
#include "domain/Decimal.hpp"
#include "domain/Instant.hpp"
#include "domain/Money.hpp"
#include "domain/People.hpp"
#include "domain/PersonID.hpp"
#include "domain/Survivors.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/IntestacyDataPack.hpp"

namespace corvane::testing {

// Parses the literal and calls value() on the result, so any malformed text in a test fails at
// this point.
inline Decimal dec(std::string_view text) {
    return Decimal::parse(text).value();
}
inline Money money(std::string_view text) {
    return Money{dec(text)};
}
inline Instant at(std::string_view iso) {
    return parseISO8601(iso).value();
}

// A readable fixed id: person 7 is 00000000-0000-4000-8000-000000000007.
inline PersonID pid(int n) {
    char text[37];
    // The buffer holds the 36-character id plus its terminator. The number is zero-padded to 12
    // digits to form the last group.
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
    return PersonID::fromString(text).value();
}

inline Person person(int n, std::string name = "") {
    // An unnamed person gets "Person n". The collapse test passes explicit names to show that only
    // the first name survives a merge.
    if (name.empty()) name = "Person " + std::to_string(n);
    return Person{pid(n), std::move(name), std::nullopt};
}

inline const TakerStatus ok{true, false};
// under30Days differs from ok only in its first field, and disclaimed differs from ok only in its
// second.
inline const TakerStatus under30Days{false, false};
inline const TakerStatus disclaimed{true, true};

inline SpouseEntry spouse(int n, TakerStatus status = ok, SpouseKind kind = SpouseKind::married) {
    return SpouseEntry{pid(n), kind, std::nullopt, status};
}

inline OtherParentRef ofSpouse(int n) {
    return OtherParentRef::survivingSpouse(pid(n));
}
inline OtherParentRef ofOther() {
    return OtherParentRef::other("Earlier partner");
}

inline IssueLine alive(int n, OtherParentRef other = ofOther(), TakerStatus status = ok) {
    return IssueLine::alive(pid(n), std::move(other), status);
}
inline IssueLine posthumous(int n, OtherParentRef other = ofOther(), TakerStatus status = ok) {
    return IssueLine::posthumous(pid(n), std::move(other), status);
}
inline IssueLine predeceased(int n, std::vector<IssueLine> descendants, OtherParentRef other = ofOther()) {
    return IssueLine::predeceased(pid(n), std::move(other), std::move(descendants));
}

inline ParentSurvival parentSurvival(int n, TakerStatus status = ok) {
    return ParentSurvival{person(n), status};
}
inline CousinTaker cousin(int n, TakerStatus status = ok) {
    return CousinTaker{person(n), status};
}
inline AuntUncleLine livingAunt(int n, TakerStatus status = ok) {
    // The second field is true for a living aunt or uncle and false for a predeceased one. Only
    // the predeceased form carries cousins.
    return AuntUncleLine{person(n), true, status, {}};
}
inline AuntUncleLine predeceasedAunt(int n, std::vector<CousinTaker> cousins) {
    return AuntUncleLine{person(n), false, ok, std::move(cousins)};
}

// An empty family: a death on 15 March 2023 leaving the given net estate.
inline Survivors family(std::string_view netEstate = "100000") {
    Survivors s;
    // The death date sets the legacy's CPI lookup and the interest year, here 2024, used by tests
    // that do not override it.
    s.deathDate = at("2023-03-15T00:00:00Z");
    s.netIntestateEstate = money(netEstate);
    return s;
}

// The calendar of the tests: Sydney, whatever the TZ of the machine running them.
inline const TimeZone& sydney() {
    return TimeZone::sydney();
}

// A small data pack: the December 2005 figure 70 and a later one of 100 make the indexed
// legacy exactly $500,000 for deaths after 29 April 2020; interest rates for 2021 to 2024.
inline IntestacyDataPack testDataPack() {
    CPIIndexStore cpi{1,
                      CPIReferenceBase{"2011-12", dec("100")},
                      {
                          CPIIndexEntry{"2005-Q4", dec("70"), at("2006-01-25"), std::nullopt},
                          CPIIndexEntry{"2020-Q1", dec("100"), at("2020-04-29"), std::string("Rebased for the test")},
                      },
                      {}};
    // The table has no 2023 entry. A death in 2022 whose valuation falls after its anniversary
    // therefore cannot get interest and is refused.
    LegacyInterestRateProvider rates{1,
                                     {
                                         RBACashRateEntry{2021, dec("0.10"), at("2020-11-03"), dec("2.10")},
                                         RBACashRateEntry{2022, dec("0.10"), at("2020-11-03"), dec("2.10")},
                                         RBACashRateEntry{2024, dec("4.35"), at("2023-11-07"), dec("6.35")},
                                     }};
    // The legacy is 350,000 × 100 / 70 = 500,000 once the 2020-Q1 figure applies.
    StatutoryLegacyCalculator legacy{cpi, money("350000.00")};
    return IntestacyDataPack{cpi, legacy, rates};
}

template <class T>
std::string toJSON(const T& value) {
    // Used in failure messages, so a mismatch prints the whole value.
    return json::encode(value, true);
}

}  // namespace corvane::testing
