import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// One benefit component: its caption over its amount field, and under it the message for text
// that is not an amount.
ColumnLayout {
    id: component

    required property string caption
    property alias text: amount.text
    // The message under the field; empty when there is none.
    property alias error: amount.error
    readonly property alias field: amount.field

    // Every edit the user makes, with the field's new text.
    signal edited(string text)

    spacing: Theme.spacingHairline

    Label {
        text: component.caption
        font.pixelSize: Theme.caption
        color: Theme.secondary
    }
    MoneyField {
        id: amount
        Layout.fillWidth: true
        spacing: Theme.spacingHairline
        fontSize: Theme.componentField
        signSize: Theme.componentField
        signSpacing: Theme.spacingSmall
        field.topPadding: Theme.spacingHairline
        field.bottomPadding: Theme.spacingHairline
        accessibleName: component.caption
        onEdited: text => component.edited(text)
    }
}
