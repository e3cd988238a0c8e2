import QtQuick
import QtQuick.Controls

// A modal alert in the middle of the window: a title, the message and one "OK". A Loader makes it
// while there is something to say, so the dialog's types load only when an alert is first shown.
Item {
    id: holder

    property string title
    property string message
    property string alertName
    property int closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // The user has closed the alert.
    signal dismissed

    Dialog {
        id: alert
        objectName: holder.alertName
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 420)
        modal: true
        visible: true
        title: holder.title
        standardButtons: Dialog.Ok
        closePolicy: holder.closePolicy
        onClosed: holder.dismissed()
        Label {
            width: alert.availableWidth
            text: holder.message
            wrapMode: Text.Wrap
        }
    }
}
