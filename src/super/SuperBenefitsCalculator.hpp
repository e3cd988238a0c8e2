#pragma once

#include "domain/Decimal.hpp"
#include "domain/Instant.hpp"
#include "super/SuperDeathBenefit.hpp"
#include "super/SuperTaxResult.hpp"

namespace corvane {

// The tax on a lump-sum death benefit under Division 302 ITAA 1997, component by component,
// with the statutory caps applied as flat rates. Never fails.
struct SuperBenefitsCalculator {
    static inline const Decimal medicareLevyPct = Decimal::fromInteger(2);
    static inline const Decimal taxedElementMaxPct = Decimal::fromInteger(15);    // s 302-145
    static inline const Decimal untaxedElementMaxPct = Decimal::fromInteger(30);  // s 302-150

    SuperTaxResult calculate(const SuperDeathBenefit& benefit, Instant now) const;
};

}  // namespace corvane
