import QtQuick

// Scrolls a page so that the control with the keyboard focus is in view, as Tab moves through
// controls below (or above) the part of the page shown.
Connections {
    id: follower

    required property Flickable flickable
    // Room kept between the control and the page's edge.
    property real margin: Theme.spacingWide

    target: flickable.Window.window

    function onActiveFocusItemChanged() {
        const item = flickable.Window.activeFocusItem
        let node = item
        while (node && node !== flickable.contentItem)
            node = node.parent
        if (!node)
            return
        const top = item.mapToItem(flickable.contentItem, 0, 0).y
        const bottom = top + item.height
        const maxY = Math.max(0, flickable.contentHeight - flickable.height)
        if (top - margin < flickable.contentY)
            flickable.contentY = Math.max(0, top - margin)
        else if (bottom + margin > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(maxY, bottom + margin - flickable.height)
    }
}
