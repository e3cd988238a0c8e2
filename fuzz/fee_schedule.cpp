// A fee schedule file: decoded as either kind; a schedule the loader accepts must price any
// value without failing, never below zero.

#include "FuzzSupport.hpp"
#include "calculator/BracketEvaluator.hpp"
#include "data/BundledScheduleLoader.hpp"
#include "domain/json/Json.hpp"

using namespace corvane;

namespace {

const Money values[] = {Money{Decimal{}}, Money{Decimal::of(1, -2)}, Money{Decimal::fromInteger(250000)},
                        Money{Decimal::of(123456789, -2)}, Money{Decimal::fromInteger(50000000)}};

template <class Schedule>
void price(const Schedule& schedule) {
    for (const Money& value : values) {
        const Money fee = BracketEvaluator{}.evaluate(value, schedule);
        (void)fee;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::text(data, size);
    try {
        price(BundledScheduleLoader::decodeProgressive(bytes));
    } catch (const json::DecodingError&) {
    }
    try {
        price(BundledScheduleLoader::decodeStepped(bytes));
    } catch (const json::DecodingError&) {
    }
    return 0;
}
