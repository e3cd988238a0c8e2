import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The three inputs of a probate estimate: the estate value, the matter reference and GST.
ColumnLayout {
    id: editor

    required property QuoteViewModel viewModel
    readonly property alias estateField: estate.field
    // Set once the field has taken the focus the second time after appearing.
    property bool initialFocusDone: false

    spacing: Theme.spacingWide

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        SectionCaption {
            Layout.bottomMargin: Theme.spacingHairline
            text: qsTr("Estate value")
        }

        MoneyField {
            id: estate
            Layout.fillWidth: true
            field.objectName: "estateField"
            text: editor.viewModel.estateValueText
            accessibleName: qsTr("Estate value")
            description: qsTr("Gross value of the estate, in dollars")
            onEdited: text => editor.viewModel.estateValueText = text
        }

        // The message under the field fades in and out; the last message stays in place while
        // it fades out.
        Label {
            id: message
            objectName: "validationMessage"
            property string shownText
            Layout.topMargin: Theme.spacingSmall
            Layout.fillWidth: true
            text: shownText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.footnote
            color: Theme.error
            opacity: editor.viewModel.validationError.length > 0 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                Fade {
                    duration: Theme.messageFadeDuration
                }
            }
            Connections {
                target: editor.viewModel
                function onValidationErrorChanged() {
                    if (editor.viewModel.validationError.length > 0)
                        message.shownText = editor.viewModel.validationError
                }
            }
        }
    }

    TextField {
        id: matterField
        objectName: "matterField"
        Layout.fillWidth: true
        text: editor.viewModel.matterReference
        placeholderText: qsTr("Matter reference (optional)")
        placeholderTextColor: Theme.tertiary
        color: Theme.primary
        font.pixelSize: Theme.body
        leftPadding: 0
        background: Item {
            // The focus indicator of a field drawn without a frame.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: Theme.accent
                visible: matterField.activeFocus
            }
        }
        selectByMouse: true
        Accessible.name: qsTr("Matter reference")
        onTextEdited: editor.viewModel.matterReference = text
    }

    Switch {
        id: gstSwitch
        objectName: "gstSwitch"
        text: qsTr("Include 10% GST")
        font.pixelSize: Theme.body
        checked: editor.viewModel.includeGST
        leftPadding: 0
        Accessible.name: text
        onToggled: editor.viewModel.includeGST = checked
        // The style draws no focus indicator on a switch.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -Theme.focusRingOutset
            radius: Theme.focusRingOutset
            color: "transparent"
            border.width: 2
            border.color: Theme.accent
            visible: gstSwitch.visualFocus
        }
    }

    // The estate field takes the keyboard focus shortly after it appears, once more a little
    // later (the window may still be settling), and when the window becomes active with no
    // control holding the focus. A window made active again gives the focus back to the control
    // that had it, so a user in another field stays there.
    Timer {
        id: firstFocus
        interval: 150
        running: true
        onTriggered: {
            estate.field.forceActiveFocus()
            secondFocus.start()
        }
    }
    Timer {
        id: secondFocus
        interval: 250
        onTriggered: {
            estate.field.forceActiveFocus()
            editor.initialFocusDone = true
        }
    }
    Connections {
        target: editor.Window.window
        function onActiveChanged() {
            // The window hands its focus back only after it says it is active.
            if (editor.Window.window.active)
                refocus.restart()
        }
    }
    Timer {
        id: refocus
        interval: 0
        onTriggered: {
            const window = editor.Window.window
            if (window && window.active
                    && (window.activeFocusItem === null || window.activeFocusItem === window.contentItem))
                estate.field.forceActiveFocus()
        }
    }
}
