/*
 * Divides an amount per stirpes by walking the issue tree recursively. Each level's amount is
 * split with EqualSplit; living and posthumous takers get allocations in the order reached, and a
 * predeceased line's share is split again among its descendants.
 */
#include "intestacy/StirpesAllocator.hpp"

#include "intestacy/EqualSplit.hpp"

namespace corvane {

namespace {

void allocateLevel(const Money& amount, const std::vector<IssueLine>& lines, std::string_view sectionCite,
                   std::vector<StirpesAllocation>& out) {
    if (lines.empty()) return;
    // The split counts every line, stillborn ones included, so a stillborn line still lowers
    // everyone's share.
    const EqualSplit split = EqualSplit::of(amount, lines.size());
    bool firstTaken = false;
    for (const auto& line : lines) {
        if (std::holds_alternative<IssueLine::Stillborn>(line.value)) continue;  // counted, never first
        // Only the first non-stillborn line takes split.first, which carries the rounding
        // difference; e.g. 100.00 over three lines gives 33.34 to that line and 33.33 to each
        // other.
        const Money& share = firstTaken ? split.each : split.first;
        firstTaken = true;
        if (const auto* alive = std::get_if<IssueLine::Alive>(&line.value)) {
            out.push_back({alive->id, share, std::string(sectionCite)});
        } else if (const auto* posthumous = std::get_if<IssueLine::Posthumous>(&line.value)) {
            out.push_back({posthumous->id, share, std::string(sectionCite)});
        } else if (const auto* predeceased = std::get_if<IssueLine::Predeceased>(&line.value)) {
            // An empty descendant list returns at once, so that share is never allocated.
            allocateLevel(share, predeceased->descendants, sectionCite, out);
        }
    }
}

}  // namespace

std::vector<StirpesAllocation> StirpesAllocator::allocate(const Money& amount, const std::vector<IssueLine>& lines,
                                                          std::string_view sectionCite) {
    std::vector<StirpesAllocation> out;
    allocateLevel(amount, lines, sectionCite, out);
    return out;
}

}  // namespace corvane
