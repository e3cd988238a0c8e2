import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The three inputs of a probate estimate: the estate value, the matter reference and GST.
ColumnLayout {
    id: editor

    required property QuoteViewModel viewModel
    readonly property alias estateField: estateField
    // Set once the field has taken the focus the second time after appearing.
    property bool initialFocusDone: false

    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Label {
            Layout.bottomMargin: 2
            text: qsTr("Estate value")
            font.pixelSize: Theme.caption
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.6
            color: Theme.secondary
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                Layout.alignment: Qt.AlignBaseline
                text: "$"
                Accessible.ignored: true
                font.pixelSize: Theme.currencySign
                font.weight: Font.Light
                color: Theme.secondary
            }
            TextField {
                id: estateField
                objectName: "estateField"
                Layout.alignment: Qt.AlignBaseline
                Layout.fillWidth: true
                text: editor.viewModel.estateValueText
                placeholderText: "0"
                placeholderTextColor: Theme.tertiary
                color: Theme.primary
                font.pixelSize: Theme.estateField
                leftPadding: 0
                rightPadding: 0
                background: null
                selectByMouse: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Accessible.name: qsTr("Estate value")
                // The field makes its "0" placeholder its description whenever a screen reader connects: the
                // description says what the amount is instead.
                readonly property string description: qsTr("Gross value of the estate, in dollars")
                Accessible.description: description
                Accessible.onDescriptionChanged: Accessible.description = description
                onTextEdited: editor.viewModel.estateValueText = text
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.hairline
            // Thicker, in the accent colour, while the field has the focus.
            Rectangle {
                width: parent.width
                height: 2
                color: Theme.accent
                visible: estateField.activeFocus
            }
        }

        // The message under the field fades in and out; the last message stays in place while
        // it fades out.
        Label {
            id: message
            objectName: "validationMessage"
            property string shownText
            Layout.topMargin: 6
            Layout.fillWidth: true
            text: shownText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.footnote
            color: Theme.error
            opacity: editor.viewModel.validationError.length > 0 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.InOutQuad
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
            anchors.margins: -3
            radius: 3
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
            estateField.forceActiveFocus()
            secondFocus.start()
        }
    }
    Timer {
        id: secondFocus
        interval: 250
        onTriggered: {
            estateField.forceActiveFocus()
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
                estateField.forceActiveFocus()
        }
    }
}
