import QtQuick
import QtQuick.Layouts
import CorvaneUI

// A small rounded tag on a tinted background: an icon, a bold title with its section, and a
// line under the title (a verdict, or the route's short label).
Rectangle {
    id: pill

    required property color tint
    required property string iconSource
    required property string title
    required property string citation
    required property string detail
    property color detailColor: tint

    implicitWidth: row.implicitWidth + 2 * Theme.pillPadding
    implicitHeight: row.implicitHeight + 2 * Theme.pillPaddingVertical
    radius: Theme.cornerRadius
    color: Theme.tintBackground(tint)

    Accessible.role: Accessible.StaticText
    Accessible.name: title + " " + citation + ": " + detail

    RowLayout {
        id: row
        x: Theme.pillPadding
        y: Theme.pillPaddingVertical
        spacing: Theme.spacingSmall

        Image {
            Layout.alignment: Qt.AlignVCenter
            source: pill.iconSource
            sourceSize.width: Theme.caption + 3
            sourceSize.height: Theme.caption + 3
        }
        ColumnLayout {
            spacing: Theme.spacingFine
            Row {
                spacing: Theme.spacingTight
                Text {
                    text: pill.title
                    font.pixelSize: Theme.caption2
                    font.weight: Font.DemiBold
                    color: Theme.primary
                }
                CitationLink {
                    citation: pill.citation
                    pixelSize: Theme.caption2
                }
            }
            Text {
                objectName: "pillDetail"
                text: pill.detail
                font.pixelSize: Theme.caption
                color: pill.detailColor
            }
        }
    }
}
