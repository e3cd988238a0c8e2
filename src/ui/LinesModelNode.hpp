#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace corvane::ui {

// The shape of a tree of rows, kept beside the values it stands for: a row's QModelIndex points
// at its node, which outlives the rows inserted or removed around it. The values themselves are
// read by the node's path (its position in each list from the top down).
struct LinesModelNode {
    LinesModelNode* parent = nullptr;
    std::vector<std::unique_ptr<LinesModelNode>> children;

    // The node's position among its parent's children.
    int row() const {
        if (!parent) return 0;
        const auto& siblings = parent->children;
        const auto at =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
        return static_cast<int>(at - siblings.begin());
    }

    // The positions from the top list down to this node; empty for the root.
    std::vector<std::size_t> path() const {
        std::vector<std::size_t> positions;
        for (const LinesModelNode* node = this; node->parent; node = node->parent) {
            positions.insert(positions.begin(), static_cast<std::size_t>(node->row()));
        }
        return positions;
    }

    int depth() const {
        int steps = -1;
        for (const LinesModelNode* node = this; node->parent; node = node->parent) ++steps;
        return steps;
    }

    LinesModelNode* append() {
        children.push_back(std::make_unique<LinesModelNode>());
        children.back()->parent = this;
        return children.back().get();
    }
};

}  // namespace corvane::ui
