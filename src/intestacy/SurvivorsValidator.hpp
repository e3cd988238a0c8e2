#pragma once

#include <vector>

#include "domain/Instant.hpp"
#include "domain/Survivors.hpp"
#include "intestacy/ValidationError.hpp"

namespace corvane {

// Checks an intestacy input before the engine runs and returns every problem found, in a fixed
// order (death date, estate, multiple spouses, de facto evidence, aunts and uncles, offsets,
// issue parent references); the same case may appear once per offending entry. Empty: the
// survivors may go to the engine. Pure; never throws.
struct SurvivorsValidator {
    std::vector<ValidationError> validate(const Survivors& survivors, Instant now) const;
};

}  // namespace corvane
