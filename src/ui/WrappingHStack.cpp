/*
 * Places children through layoutFlow in updatePolish. Every change that can move a child only
 * schedules a polish: a spacing change, a child's implicit size or visibility, a child added or
 * removed, or a new width. Several changes in one frame therefore lead to one layout.
 */
#include "ui/WrappingHStack.hpp"

#include <vector>

#include "citations/FlowLayout.hpp"

namespace corvane::ui {

WrappingHStack::WrappingHStack(QQuickItem* parent) : QQuickItem(parent) {
    // The item paints nothing itself; only its children draw.
    setFlag(ItemHasContents, false);
}

void WrappingHStack::setHorizontalSpacing(qreal spacing) {
    if (spacing == horizontalSpacing_) return;
    horizontalSpacing_ = spacing;
    emit horizontalSpacingChanged();
    polish();
}

void WrappingHStack::setLineSpacing(qreal spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    emit lineSpacingChanged();
    polish();
}

void WrappingHStack::watch(QQuickItem* child) {
    // These connections are dropped again in itemChange when the child is removed.
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void WrappingHStack::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemChildAddedChange) {
        watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // A null signal and slot drop every connection from the removed child to this item.
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void WrappingHStack::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width decides where rows break, so a change of height alone needs no new layout.
    if (newGeometry.width() != oldGeometry.width()) polish();
}

void WrappingHStack::updatePolish() {
    const QList<QQuickItem*> children = childItems();
    std::vector<FlowItem> items;
    items.reserve(static_cast<std::size_t>(children.size()));
    for (QQuickItem* child : children) {
        if (!child->isVisible()) {
            // The empty entry keeps positions[i] matched to children[i] in the loop below.
            items.push_back({});  // a hidden child takes no place
            continue;
        }
        items.push_back({child->implicitWidth(), child->implicitHeight(), child->property("lineBreak").toBool()});
    }
    const FlowSpacing spacing{horizontalSpacing_, lineSpacing_};

    // The flow is laid out twice: on one unbroken line for the implicit width, and at the real
    // width for the rows and the height. Until the item has a width, the unbroken layout places
    // the children as well.
    const FlowLayoutResult unbroken = layoutFlow(items, unlimitedFlowWidth, spacing);
    const FlowLayoutResult placed = width() > 0 ? layoutFlow(items, width(), spacing) : unbroken;
    for (qsizetype i = 0; i < children.size(); ++i) {
        const FlowPosition& position = placed.positions[static_cast<std::size_t>(i)];
        // A child left unplaced keeps its last position and size.
        if (!position.placed) continue;
        QQuickItem* child = children[i];
        child->setPosition({position.x, position.y});
        // Each placed child is sized to its implicit size, which overrides any width or height it
        // sets itself.
        child->setSize({child->implicitWidth(), child->implicitHeight()});
    }
    // Reporting the unbroken width lets a parent offer enough room for a single row; the height
    // follows the wrapped rows.
    setImplicitSize(unbroken.width, placed.height);
    const int rows = static_cast<int>(placed.rows.size());
    // rowCountChanged fires only when the count differs.
    if (rows != rowCount_) {
        rowCount_ = rows;
        emit rowCountChanged();
    }
}

}  // namespace corvane::ui
