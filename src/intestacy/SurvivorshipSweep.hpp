#pragma once

#include <vector>

#include "domain/People.hpp"
#include "domain/Survivors.hpp"
#include "intestacy/NormalizedSurvivors.hpp"
#include "intestacy/PersonIDSet.hpp"

namespace corvane {

// Removes everyone who cannot take: who did not survive the intestate by 30 days (s 107), whose
// survival is uncertain (commorientes), or who disclaimed. With `suspendS107` set (s 107(2)),
// survival and its uncertainty are ignored and only a disclaimer excludes. Reads recorded facts
// only; does no date arithmetic.
namespace SurvivorshipSweep {

NormalizedSurvivors apply(const Survivors& survivors, bool suspendS107);

// The issue (or sibling) lines that can take: failing alive and posthumous lines and every
// stillborn line dropped, predeceased lines kept with their filtered descendants when any remain.
std::vector<IssueLine> filterIssue(const std::vector<IssueLine>& lines, const PersonIDSet& uncertain, bool suspendS107);

}  // namespace SurvivorshipSweep

}  // namespace corvane
