import QtQuick
import QtQuick.Controls

// "…from registry" beside an add button: a menu of the registry people; choosing one adds them as
// the new row. The rows are made afresh by that, this button with them: `refind` returns the
// button in its new row, which then takes the focus back the way this one had it.
Button {
    id: button

    required property var names
    // Returns the same button after the rows have been made afresh (or null).
    property var refind: null
    readonly property alias menu: menu
    signal chosen(int index)

    // Shown once someone is registered.
    visible: names.length > 0
    onClicked: {
        menu.focusReason = button.activeFocus ? button.focusReason : Qt.OtherFocusReason
        menu.hadFocus = button.activeFocus
        menu.popup(button, 0, button.height)
    }

    Menu {
        id: menu
        property int focusReason: Qt.OtherFocusReason
        property bool hadFocus: false
        Repeater {
            model: button.names
            delegate: MenuItem {
                required property string modelData
                required property int index
                text: modelData
                onTriggered: {
                    const find = button.refind
                    const reason = menu.focusReason
                    const hadFocus = menu.hadFocus
                    button.chosen(index)
                    // The menu closes first, handing the focus back to the button it came from,
                    // which went with its row.
                    if (hadFocus && find)
                        Qt.callLater(() => {
                                         const again = find()
                                         if (again)
                                             again.forceActiveFocus(reason)
                                     })
                }
            }
        }
    }
}
