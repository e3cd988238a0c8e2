#pragma once

#include <vector>

#include "cli/Arguments.hpp"
#include "domain/Instant.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/SurvivorsFile.hpp"  // survivorsLimits
#include "intestacy/ValidationError.hpp"

namespace corvane::cli {

// The reference data of the intestacy commands: the cached-or-shipped pack of the data bundle
// (--bundle) and the user's data cache. A missing or damaged shipped file fails with status 1.
IntestacyDataPack loadDataPack(const Arguments& args);

// {"validationErrors": [...]}.
void writeValidationErrors(json::Writer& w, const std::vector<ValidationError>& errors);

}  // namespace corvane::cli
