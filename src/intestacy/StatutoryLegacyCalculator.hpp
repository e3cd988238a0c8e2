#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "domain/Decimal.hpp"
#include "domain/Hashing.hpp"
#include "domain/Instant.hpp"
#include "domain/Money.hpp"
#include "intestacy/CPIIndexStore.hpp"

namespace corvane {

// The CPI figures a statutory legacy was indexed with, as shown in the working.
struct CPIScheduleSnapshot {
    std::string cpiQuarter;
    Decimal cpiIndexValue;
    std::string cpiBaseQuarter;  // "Dec 2005 (=83.8, ABS series rebased to 2011-12=100)"
    Instant cpiPublicationDate;
    std::optional<std::string> cpiBaseConversionApplied;
    std::optional<std::string> ministerSubstitution;  // never set by the calculator

    friend bool operator==(const CPIScheduleSnapshot&, const CPIScheduleSnapshot&) = default;
    friend void hashAppend(Hasher& h, const CPIScheduleSnapshot& v) {
        hashAll(h, v.cpiQuarter, v.cpiIndexValue, v.cpiBaseQuarter, v.cpiPublicationDate, v.cpiBaseConversionApplied,
                v.ministerSubstitution);
    }
};

struct StatutoryLegacyResult {
    Money amount;  // rounded to cents
    CPIScheduleSnapshot scheduleSnapshot;

    friend bool operator==(const StatutoryLegacyResult&, const StatutoryLegacyResult&) = default;
    friend void hashAppend(Hasher& h, const StatutoryLegacyResult& v) { hashAll(h, v.amount, v.scheduleSnapshot); }
};

// The statutory legacy could not be indexed.
class StatutoryLegacyError : public std::runtime_error {
public:
    enum class Case { cpiUnavailable };

    static StatutoryLegacyError cpiUnavailable();
    Case errorCase() const { return case_; }

private:
    explicit StatutoryLegacyError(Case c);
    Case case_;
};

// The s 106 statutory legacy: the base amount (December 2005 dollars) indexed by the CPI figure
// last published before the death.
struct StatutoryLegacyCalculator {
    CPIIndexStore cpiStore;
    Money baseLegacyAmount;

    // Throws StatutoryLegacyError::cpiUnavailable for every failure: no figure published by the
    // date, a ministerial substitution in force, no "2005-Q4" entry, or a base figure not above 0.
    StatutoryLegacyResult legacy(Instant forDeathDate) const;

    friend bool operator==(const StatutoryLegacyCalculator&, const StatutoryLegacyCalculator&) = default;
    friend void hashAppend(Hasher& h, const StatutoryLegacyCalculator& v) {
        hashAll(h, v.cpiStore, v.baseLegacyAmount);
    }
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::CPIScheduleSnapshot);
CORVANE_STD_HASH(corvane::StatutoryLegacyResult);
CORVANE_STD_HASH(corvane::StatutoryLegacyCalculator);
