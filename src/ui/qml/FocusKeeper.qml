import QtQuick

// Keeps the keyboard focus on the same control across a change that makes a list's rows afresh
// (a name stored as its field loses the focus to the next control, say): the control is found
// again by its place in the Tab chain after `anchor`.
QtObject {
    required property Item anchor

    function around(change) {
        const window = anchor.Window.window
        const target = window ? window.activeFocusItem : null
        let steps = -1
        let item = anchor.nextItemInFocusChain(true)
        for (let n = 0; item && n < 500; ++n) {
            if (item === target) {
                steps = n
                break
            }
            item = item.nextItemInFocusChain(true)
        }
        change()
        if (steps < 0)
            return
        item = anchor.nextItemInFocusChain(true)
        for (let n = 0; item && n < steps; ++n)
            item = item.nextItemInFocusChain(true)
        if (item && item !== window.activeFocusItem)
            item.forceActiveFocus(Qt.TabFocusReason)
    }
}
