import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One fee: its label at the left and its amount at the right, on one baseline; read out as one
// item ("Professional fee: $5,859.38").
RowLayout {
    id: item

    required property string label
    required property string amount

    spacing: Theme.spacingMedium

    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + amount

    Label {
        Layout.alignment: Qt.AlignBaseline
        text: item.label
        font.pixelSize: Theme.body
        color: Theme.primary
        Accessible.ignored: true
    }
    Item {
        Layout.fillWidth: true
    }
    AmountText {
        Layout.alignment: Qt.AlignBaseline
        objectName: item.objectName + "Amount"
        text: item.amount
        font.pixelSize: Theme.body
        color: Theme.primary
        Accessible.ignored: true
    }
}
