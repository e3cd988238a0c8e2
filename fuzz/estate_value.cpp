// The estate value as typed: a value read is never negative, has at most two decimals, and is
// the number typed (its own text reads back to it).

#include "FuzzSupport.hpp"
#include "calculator/EstateValueParser.hpp"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = EstateValueParser{}.parse(fuzz::text(data, size));
    if (!value) return 0;
    fuzz::require(!value->amount.isNegative(), "not negative");
    fuzz::require(value->amount.rounded(2, RoundingMode::down) == value->amount, "at most two decimals");
    fuzz::require(EstateValueParser{}.parse(value->amount.toString()) == value, "its own text reads back");
    return 0;
}
