#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/Hashing.hpp"
#include "domain/Money.hpp"
#include "domain/People.hpp"
#include "domain/PersonID.hpp"

namespace corvane {

// One amount for one living taker.
struct StirpesAllocation {
    PersonID personID;
    Money amount;
    std::string sectionCite;  // copied from the caller ("s 127")

    friend bool operator==(const StirpesAllocation&, const StirpesAllocation&) = default;
    friend void hashAppend(Hasher& h, const StirpesAllocation& v) { hashAll(h, v.personID, v.amount, v.sectionCite); }
};

// Division per stirpes through any number of generations: the amount is split equally among
// the lines of a level (the rounding difference on the first line), and a predeceased line's
// share passes down, split the same way, among that person's own lines.
namespace StirpesAllocator {

// One allocation per living taker reached, in depth-first order of the tree. Expects the lines
// as the survivorship sweep leaves them (no stillborn line, no empty predeceased line); given
// others, a stillborn line still counts in its level's division but takes nothing, and an
// empty predeceased line's share is not allocated. Never fails.
std::vector<StirpesAllocation> allocate(const Money& amount, const std::vector<IssueLine>& lines,
                                        std::string_view sectionCite);

}  // namespace StirpesAllocator

}  // namespace corvane

CORVANE_STD_HASH(corvane::StirpesAllocation);
