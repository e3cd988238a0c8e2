/*
 * Builds fixed families of survivors for the benchmarks. pid maps a number to a fixed PersonID,
 * and base sets the death date and net estate that both families share. typicalFamily and
 * largeFamily then fill in the relatives. countPeople totals the entries, walking the nested issue
 * and sibling lines through countLines. largeFamily threads a single counter through the recursive
 * descendants, then restarts it at 1000 and 2000 so that each block of ids keeps its own range; a
 * few ids are reused on purpose.
 */
#include "BenchFamilies.hpp"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "domain/Calendar.hpp"
#include "domain/Decimal.hpp"
#include "domain/Money.hpp"

namespace corvane::bench {

namespace {

// This is the status shared by almost every taker; only largeFamily's second parent is given a
// different one.
const TakerStatus ok{true, false};

Survivors base(const char* netEstate) {
    Survivors s;
    // The date carries a +10:00 offset, so the death falls at midnight in that zone, not in UTC.
    s.deathDate = *parseISO8601("2023-08-14T00:00:00+10:00");
    s.netIntestateEstate = Money{*Decimal::parse(netEstate)};
    return s;
}

// Six generations of issue under a predeceased line, living lines beside them.
std::vector<IssueLine> descendants(int generation, int& next, int fanOut) {
    std::vector<IssueLine> lines;
    for (int i = 0; i < fanOut; ++i) {
        const int id = next++;
        // With fan-outs of 4, then 3 and 2, the first two entries of each level recurse: level 6
        // has only leaves, and level 5 recurses only through its first entry. Traced through, this
        // gives 127 lines for descendants(1, next, 4), using ids 100 to 226.
        if (generation < 6 && i == 0) {
            lines.push_back(
                IssueLine::predeceased(pid(id), OtherParentRef::other(), descendants(generation + 1, next, 3)));
        } else if (generation < 5 && i == 1) {
            lines.push_back(
                IssueLine::predeceased(pid(id), OtherParentRef::other(), descendants(generation + 1, next, 2)));
        } else {
            lines.push_back(IssueLine::alive(pid(id), OtherParentRef::other(), ok));
        }
    }
    return lines;
}

// Each line counts once, plus all lines nested under it, so a person listed in two places counts
// twice.
int countLines(const std::vector<IssueLine>& lines) {
    int n = 0;
    for (const auto& line : lines) {
        ++n;
        if (const auto* p = std::get_if<IssueLine::Predeceased>(&line.value)) n += countLines(p->descendants);
    }
    return n;
}

}  // namespace

PersonID pid(int n) {
    char text[37];
    // The 24-character prefix plus 12 digits plus the terminator exactly fills the 37 bytes; for
    // example, pid(7) gives a string ending in "000000000007". The result of fromString is
    // dereferenced unchecked.
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
    return *PersonID::fromString(text);
}

Person person(int n) {
    return Person{pid(n), "Person " + std::to_string(n), std::nullopt};
}

Instant benchNow() {
    return *parseISO8601("2025-06-30T00:00:00Z");
}

Survivors typicalFamily() {
    Survivors s = base("1450000.00");
    s.personalEffects = {true, Money{*Decimal::parse("35000")}, std::string("Household contents")};
    s.spouses = {SpouseEntry{pid(1), SpouseKind::married, std::nullopt, ok}};
    s.issue = {IssueLine::alive(pid(2), OtherParentRef::other("First marriage"), ok),
               IssueLine::predeceased(pid(3), OtherParentRef::survivingSpouse(pid(1)),
                                      {IssueLine::alive(pid(4), OtherParentRef::other(), ok),
                                       IssueLine::alive(pid(5), OtherParentRef::other(), ok)})};
    return s;
}

Survivors largeFamily() {
    Survivors s = base("9876543.21");
    s.spouses = {SpouseEntry{pid(1), SpouseKind::married, std::nullopt, ok}};
    // After descendants returns, next is 227, and the extra line added below takes that id, which
    // brings the issue to 130 lines.
    int next = 100;
    s.issue = descendants(1, next, 4);
    // The same grandchildren reached again through a second line (s 132).
    s.issue.push_back(IssueLine::predeceased(pid(next++), OtherParentRef::survivingSpouse(pid(1)),
                                             {IssueLine::alive(pid(104), OtherParentRef::other(), ok),
                                              IssueLine::alive(pid(105), OtherParentRef::other(), ok)}));
    next = 1000;
    // Within each sibling block, the four children take their ids first and the predeceased
    // sibling takes the fifth, so the six blocks use ids 1000 to 1029.
    for (int i = 0; i < 6; ++i) {
        std::vector<IssueLine> children;
        for (int j = 0; j < 4; ++j) children.push_back(IssueLine::alive(pid(next++), OtherParentRef::other(), ok));
        s.siblings.push_back(IssueLine::predeceased(pid(next++), OtherParentRef::other(), std::move(children)));
    }
    s.siblings.push_back(IssueLine::alive(pid(104), OtherParentRef::other(), ok));  // also an issue taker
    s.parents = {ParentSurvival{person(10), ok}, ParentSurvival{person(11), TakerStatus{false, false}}};
    s.grandparents = {ParentSurvival{person(12), ok}, std::nullopt, ParentSurvival{person(13), ok}, std::nullopt};
    next = 2000;
    // Even-numbered lines are alive and odd-numbered lines predeceased. For example, i = 0 gives
    // 2000 alive, and i = 1 gives 2001 with new cousins 2002 to 2004 plus id 1001.
    for (int i = 0; i < 20; ++i) {
        AuntUncleLine line{person(next++), i % 2 == 0, ok, {}};
        if (!line.alive) {
            for (int j = 0; j < 3; ++j) line.firstCousins.push_back(CousinTaker{person(next++), ok});
            line.firstCousins.push_back(CousinTaker{person(1000 + i), ok});  // also a sibling's child
        }
        s.auntsUncles.push_back(std::move(line));
    }
    s.commorientes.uncertainSurvivors = {pid(2000), pid(107)};
    return s;
}

int countPeople(const Survivors& survivors) {
    // The parents are counted only where present, and the grandparents by the size that all()
    // returns.
    int people = static_cast<int>(survivors.spouses.size()) + countLines(survivors.issue) +
                 countLines(survivors.siblings) + (survivors.parents.mother ? 1 : 0) +
                 (survivors.parents.father ? 1 : 0) + static_cast<int>(survivors.grandparents.all().size());
    for (const auto& line : survivors.auntsUncles) people += 1 + static_cast<int>(line.firstCousins.size());
    return people;
}

}  // namespace corvane::bench
