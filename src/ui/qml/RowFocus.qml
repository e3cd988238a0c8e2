import QtQuick

// Where the keyboard focus goes when a button in a list's row changes the list and the rows are
// made afresh (the button goes with its row): to the same button in the row made in its place; for
// a row removed, to that control in the row that takes its place, else in the row before, else to
// the list's add button.
QtObject {
    id: removal

    // Runs `change`, which makes the rows of `control` afresh; when the control had the focus,
    // moves it to what `find` returns after the change. `find` reaches the new rows only through
    // what it was given before the change (not through the ids of a row, gone with it).
    function around(control, change, find) {
        const had = control.activeFocus
        const reason = control.focusReason
        change()
        if (!had)
            return
        const target = find()
        if (target)
            target.forceActiveFocus(reason)
    }

    // The control `name` (a property of the row) of the row now at `index` of `repeater`, else of
    // its last row, else `fallback`.
    function rowControl(repeater, index, name, fallback) {
        const row = repeater && repeater.count > 0 ? repeater.itemAt(Math.min(index, repeater.count - 1)) : null
        return row ? row[name] : fallback
    }

    // `rowControl` as a finder for `around`.
    function inRows(repeater, index, name, fallback) {
        return () => removal.rowControl(repeater, index, name, fallback)
    }
}
