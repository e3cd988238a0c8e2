// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import CorvaneUI

// A short citation text ("s 302-10", "s 111 / s 112") on one line without wrapping: each label
// the catalogue holds as a badge, the text between labels plain, in the secondary colour. An
// empty text shows nothing.
Row {
    id: link

    property string citation
    property real pixelSize: Theme.caption

    Repeater {
        model: CitationCatalog.segments(link.citation)
        delegate: Item {
            id: piece

            required property var modelData
            readonly property bool isCitation: modelData.kind === "citation"

            implicitWidth: isCitation ? badge.implicitWidth : plain.implicitWidth
            implicitHeight: isCitation ? badge.implicitHeight : plain.implicitHeight

            Loader {
                id: badge
                active: piece.isCitation
                sourceComponent: CitationBadge {
                    objectName: "citationBadge"
                    label: piece.modelData.label
                    headnote: piece.modelData.headnote
                    summary: piece.modelData.summary
                    url: piece.modelData.url
                    pixelSize: link.pixelSize
                }
            }
            Text {
                id: plain
                visible: !piece.isCitation
                text: piece.isCitation ? "" : piece.modelData.text
                font.pixelSize: link.pixelSize
                color: Theme.secondary
            }
        }
    }
}
