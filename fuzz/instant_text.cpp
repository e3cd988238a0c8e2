// The --now and --as-of instant: an instant read is written back as text that reads to it.

#include "FuzzSupport.hpp"
#include "domain/Calendar.hpp"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    if (const auto instant = parseISO8601(text)) {
        fuzz::require(parseISO8601(formatISO8601(*instant)) == instant, "ISO 8601 round trip");
        (void)TimeZone::sydney().longDate(*instant);
    }
    if (const auto day = parseFullDate(text)) {
        fuzz::require(parseFullDate(formatISO8601(*day).substr(0, 10)) == day, "full date round trip");
    }
    return 0;
}
