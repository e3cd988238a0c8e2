import QtQuick
import QtQuick.Controls

// "…from registry" beside an add button: a menu of the registry people; choosing one adds them as
// the new row. The keyboard focus comes back to this button the way it had it.
Button {
    id: button

    required property var names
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
                    const reason = menu.focusReason
                    const hadFocus = menu.hadFocus
                    button.chosen(index)
                    if (hadFocus)
                        Qt.callLater(() => button.forceActiveFocus(reason))
                }
            }
        }
    }
}
