#pragma once

// Families of survivors for the benchmarks, with fixed people (ids from a number) so that every
// run works on the same matter.

#include <vector>

#include "domain/Instant.hpp"
#include "domain/People.hpp"
#include "domain/Survivors.hpp"

namespace corvane::bench {

// The person numbered `n`: a fixed id, named "Person n".
PersonID pid(int n);
Person person(int n);

// The moment the benchmarks compute at.
Instant benchNow();

// A spouse, a child of another relationship, a predeceased child (of the spouse) with two
// grandchildren: the statutory legacy, its interest and a per-stirpes issue half.
Survivors typicalFamily();

// About two hundred people: six generations of issue under a predeceased line, siblings with
// children, parents, grandparents and twenty aunts and uncles, some people reached twice.
Survivors largeFamily();

// Everyone the family names, each counted once per place.
int countPeople(const Survivors& survivors);

}  // namespace corvane::bench
