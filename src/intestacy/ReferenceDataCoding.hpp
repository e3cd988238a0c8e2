#pragma once

// Reading and writing the values of the reference data files (CPI series, cash-rate table).

#include <cstdint>
#include <string>

#include "domain/Decimal.hpp"
#include "domain/Instant.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane::referencedata {

// A decimal held in a JSON string of plain decimal text with "." as separator, whatever the
// locale. Anything else fails with "Invalid decimal string: '<text>'" at the value's path; a
// JSON number is a type mismatch.
Decimal decodeDecimalString(const json::Node& node);
void encodeDecimalString(json::Writer& writer, const Decimal& value);

// A date written as the full date of its UTC day when it is midnight UTC (as every date of the
// files is), else as an ISO 8601 date-time.
void encodeDate(json::Writer& writer, Instant value);

// The file's "dataVersion": absent or null means 0.
std::int64_t decodeDataVersion(const json::Node& object);

}  // namespace corvane::referencedata
