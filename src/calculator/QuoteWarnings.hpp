#pragma once

#include <string>
#include <vector>

#include "domain/Quote.hpp"

namespace corvane {

// What a practitioner must know about a quote that its figures do not show, one text per
// warning: the Supreme Court revises its filing fees every 1 July, so from the first 1 July after
// the shipped filing fee took effect (in Sydney) the fee shown may no longer be the one in force.
// Empty when there is nothing to say.
std::vector<std::string> quoteWarnings(const Quote& quote);

// The first 1 July (midnight in Sydney) after a filing fee took effect: from then on the Court
// may have revised it.
Instant nextFilingFeeRevision(Instant effectiveFrom);

}  // namespace corvane
