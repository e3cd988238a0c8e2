#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "cli/Arguments.hpp"
#include "domain/Calendar.hpp"
#include "domain/Instant.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/IntestacyDataPack.hpp"

namespace corvane::cli {

// Everything the lines of one batch share: the data and the clock.
struct BatchSession {
    IntestacyDataPack data;
    Instant now;
    Instant asOf;
};

// One input line (a survivors document) to one compact output object, written to `w`:
// {"result": …}, {"validationErrors": […]} or {"error": "…"} for a line that cannot be decoded.
// `zone` is the calling thread's own calendar.
void processBatchLine(std::string_view line, const BatchSession& session, const TimeZone& zone, json::Writer& w);

// intestacy --jsonl: one output line per input line, in order, computed on every core.
int runIntestacyBatch(const Arguments& args, std::istream& in, std::ostream& out);

}  // namespace corvane::cli
