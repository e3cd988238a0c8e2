#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace corvane {

// A flow layout: items placed left to right in rows that wrap at an available width, as words
// in a paragraph. Pure arithmetic over item sizes in points, so any view toolkit can use it.
//
// How a view should call it: measure every child at its natural (implicit) size and pass one
// FlowItem per child, in order. A child that stands for a line break (a newline token of rich
// citation text) is passed with `lineBreak` set; its size does not matter. Pass the width of the
// bounds as `availableWidth` when placing children, and the proposed width when sizing
// (`unlimitedFlowWidth` when there is no limit). Then give each child the position of the same
// index, hide the children that are not placed, and take `width` and `height` as the size.

inline constexpr double unlimitedFlowWidth = std::numeric_limits<double>::infinity();

struct FlowItem {
    double width = 0;
    double height = 0;
    bool lineBreak = false;  // starts a new row and takes no place of its own

    friend bool operator==(const FlowItem&, const FlowItem&) = default;
};

struct FlowSpacing {
    double horizontal = 0;  // between items of a row
    double line = 0;        // between rows

    friend bool operator==(const FlowSpacing&, const FlowSpacing&) = default;
};

// Where an item goes: its top-left corner, relative to the top-left corner of the bounds.
// Line breaks and items of size 0 x 0 are not placed.
struct FlowPosition {
    bool placed = false;
    double x = 0;
    double y = 0;

    friend bool operator==(const FlowPosition&, const FlowPosition&) = default;
};

struct FlowRow {
    std::vector<std::size_t> items;  // indexes into the items, left to right
    double top = 0;
    double width = 0;   // item widths plus the spacing between them
    double height = 0;  // that of its tallest item; 0 for an empty row

    friend bool operator==(const FlowRow&, const FlowRow&) = default;
};

struct FlowLayoutResult {
    std::vector<FlowRow> rows;            // at least one, possibly empty
    std::vector<FlowPosition> positions;  // one per item, same order
    double width = 0;                     // that of the widest row
    double height = 0;                    // row heights plus the line spacing between rows

    friend bool operator==(const FlowLayoutResult&, const FlowLayoutResult&) = default;
};

// Rows: an item joins the current row unless the row already holds an item and the item would
// then reach past `availableWidth` (an item wider than the whole width therefore stays alone on
// its row and overflows it). A line break starts a new row, even right after an empty one, so two
// line breaks in a row leave an empty row 0 points high. Items are aligned to the bottom of their
// row; rows are stacked from the top with `spacing.line` between them.
FlowLayoutResult layoutFlow(std::span<const FlowItem> items, double availableWidth, FlowSpacing spacing);

}  // namespace corvane
