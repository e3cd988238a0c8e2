// A benefit component as typed: a value read is never negative and is the number typed.

#include "FuzzSupport.hpp"
#include "super/SuperAmountParser.hpp"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = SuperAmountParser{}.parse(fuzz::text(data, size));
    if (!value) return 0;
    fuzz::require(!value->amount.isNegative(), "not negative");
    fuzz::require(SuperAmountParser{}.parse(value->amount.toString()) == value, "its own text reads back");
    return 0;
}
