#pragma once

#include <optional>
#include <string_view>

#include "domain/Calendar.hpp"

namespace corvane {

// A day as a practitioner types it: "15/06/2023" (day first, as dates are written in
// Australia; one or two digits for the day and the month), "15 Jun 2023" or "15 June 2023"
// (the month's English name or its first three letters, any case; "Sept" too), or
// "2023-06-15". Spaces around the text are ignored; the year has four digits. No value for any
// other text or for a day the calendar does not have (31/06/2023, 29/02/2023).
std::optional<CivilDate> parseCivilDate(std::string_view text);

}  // namespace corvane
