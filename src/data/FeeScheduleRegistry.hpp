#pragma once

#include <stdexcept>
#include <vector>

#include "data/BundledScheduleLoader.hpp"
#include "domain/Instant.hpp"
#include "domain/Jurisdiction.hpp"
#include "domain/Schedules.hpp"

namespace corvane {

// The loaded fee schedules, and the choice of the one in force on a day of the jurisdiction.
struct FeeScheduleRegistry {
    class LookupError : public std::runtime_error {
    public:
        // The one case: no schedule in force for the jurisdiction on the requested date.
        LookupError(Jurisdiction jurisdiction, Instant date);
        Jurisdiction jurisdiction() const { return jurisdiction_; }
        Instant date() const { return date_; }  // the caller's date, unchanged

    private:
        Jurisdiction jurisdiction_;
        Instant date_;
    };

    std::vector<ProgressiveSchedule> professionalSchedules;
    std::vector<SteppedSchedule> filingSchedules;

    // The shipped scales: "nsw.professional.2025" and "nsw.filing.2025". Throws the loader's error.
    static FeeScheduleRegistry defaultRegistry(const BundledScheduleLoader& loader);

    // The schedule whose effective day (in the jurisdiction's calendar) is the latest on or
    // before the day containing `date`; among equal dates the first listed. Throw LookupError.
    const ProgressiveSchedule& professional(Jurisdiction jurisdiction, Instant date) const;
    const SteppedSchedule& filing(Jurisdiction jurisdiction, Instant date) const;

    friend bool operator==(const FeeScheduleRegistry&, const FeeScheduleRegistry&) = default;
};

}  // namespace corvane
