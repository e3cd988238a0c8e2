import QtQuick
import QtQuick.Controls

// "Save changes?" before an edited matter would be dropped: Save, Don't Save or Cancel. Escape
// cancels.
Item {
    id: holder

    readonly property alias dialog: prompt
    property string matterName

    signal saveChosen
    signal discardChosen
    signal cancelled

    Dialog {
        id: prompt
        objectName: "unsavedChangesPrompt"
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 460)
        modal: true
        title: qsTr("Save changes to “%1”?").arg(holder.matterName)
        closePolicy: Popup.CloseOnEscape
        // Closed by Escape: as Cancel.
        onRejected: holder.cancelled()

        Label {
            width: prompt.availableWidth
            text: qsTr("Your changes to this matter will be lost if you don't save them.")
            wrapMode: Text.Wrap
        }

        // In this order on every desktop; each button answers for itself.
        footer: DialogButtonBox {
            Button {
                objectName: "promptDontSave"
                text: qsTr("Don't Save")
                onClicked: {
                    prompt.close()
                    holder.discardChosen()
                }
            }
            Button {
                objectName: "promptCancel"
                text: qsTr("Cancel")
                onClicked: prompt.reject()
            }
            Button {
                objectName: "promptSave"
                text: qsTr("Save")
                highlighted: true
                onClicked: {
                    prompt.close()
                    holder.saveChosen()
                }
            }
        }
    }
}
