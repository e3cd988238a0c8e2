import QtQuick
import QtQuick.Controls

// A menu of the menu bar that makes its items the first time it opens: the window's first frame
// draws only the bar's titles.
Menu {
    id: menu

    // Makes an object whose `items` list holds the menu's items, in order.
    required property Component items
    // Whether the items have been made.
    readonly property bool filled: holder !== null

    property QtObject holder: null

    onAboutToShow: {
        if (holder !== null)
            return
        holder = items.createObject(menu)
        for (let i = 0; i < holder.items.length; ++i) {
            if (holder.items[i] instanceof Menu)
                addMenu(holder.items[i])
            else
                addItem(holder.items[i])
        }
    }
}
