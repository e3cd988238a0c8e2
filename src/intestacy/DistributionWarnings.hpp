#pragma once

#include <string>
#include <vector>

#include "domain/Instant.hpp"
#include "domain/Survivors.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/DistributionResult.hpp"

namespace corvane {

// What a practitioner must know about an intestacy result that its figures do not show, one
// text per warning, in this order:
//   - the death was before 1 March 2010, when Chapter 4 commenced: the rules applied here are
//     not those in force at that death;
//   - the valuation date is before the death: no legacy interest can run;
//   - a statutory legacy was indexed by the last quarter of the CPI series while the death came
//     more than about three months after that quarter's publication: a newer quarter may apply.
// Empty when there is nothing to say. Dates are the days of New South Wales.
std::vector<std::string> distributionWarnings(const Survivors& survivors, const DistributionResult& result,
                                              const CPIIndexStore& cpi, Instant asOf);

// The day Chapter 4 of the Succession Act 2006 (NSW) commenced: 1 March 2010 in Sydney.
Instant chapter4Commencement();

}  // namespace corvane
