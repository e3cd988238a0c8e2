#pragma once

#include <cstddef>

#include "domain/Decimal.hpp"
#include "domain/Money.hpp"

namespace corvane {

// The one rule by which the intestacy engine divides money: each share is the amount divided by
// the number of takers, rounded to whole cents with halves away from zero; the first taker in
// order receives that share plus the rounding difference (which may be negative), so the shares
// add up exactly to the amount. 100 among three: 33.34, 33.33, 33.33.
struct EqualSplit {
    Money first;  // the first taker's share
    Money each;   // every other taker's share

    // `takers` is at least 1.
    static EqualSplit of(const Money& amount, std::size_t takers) {
        const Decimal n = Decimal::fromInteger(static_cast<std::int64_t>(takers));
        const Decimal each = (amount.amount / n).rounded(2, RoundingMode::plain);
        const Decimal remainder = amount.amount - each * n;
        return {Money{each + remainder}, Money{each}};
    }

    const Money& share(std::size_t position) const { return position == 0 ? first : each; }
};

}  // namespace corvane
