/*
 * Lays out items in two passes. The first assigns item indexes to rows, wrapping when the next
 * item would exceed the width. The second stacks the rows with line spacing and aligns each item
 * to the bottom of its row.
 */
#include "citations/FlowLayout.hpp"

#include <algorithm>

namespace corvane {

FlowLayoutResult layoutFlow(std::span<const FlowItem> items, double availableWidth, FlowSpacing spacing) {
    FlowLayoutResult result;
    result.positions.resize(items.size());
    result.rows.emplace_back();

    // Rows first. `x` is the width the current row already takes, spacing between items included.
    double x = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const FlowItem& item = items[i];
        if (item.lineBreak) {
            result.rows.emplace_back();
            x = 0;
            continue;
        }
        // A 0 x 0 item is skipped before the width check, so it neither wraps a row nor adds
        // spacing, and its position stays unplaced.
        if (item.width == 0 && item.height == 0) continue;

        // With a width of 100 and spacing of 10, a 60-wide row plus a 40-wide item needs 110 and
        // wraps.
        const double needed = x + item.width + (x > 0 ? spacing.horizontal : 0);
        if (needed > availableWidth && !result.rows.back().items.empty()) result.rows.emplace_back();
        FlowRow& row = result.rows.back();
        row.width = row.items.empty() ? item.width : row.width + spacing.horizontal + item.width;
        row.items.push_back(i);
        row.height = std::max(row.height, item.height);
        x = row.width;
    }

    // Then places, top-down, each item on the bottom line of its row.
    double top = 0;
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        FlowRow& row = result.rows[r];
        if (r > 0) top += spacing.line;
        row.top = top;
        double left = 0;
        for (const std::size_t index : row.items) {
            result.positions[index] = {true, left, top + row.height - items[index].height};
            left += items[index].width + spacing.horizontal;
        }
        top += row.height;
        result.width = std::max(result.width, row.width);
    }
    result.height = top;
    return result;
}

}  // namespace corvane
