// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import CorvaneUI

// A paragraph that mentions sections: it wraps at its width like text, and every section label
// the catalogue holds is a badge the reader can open. Lines are 2 points apart; a newline in the
// text starts a new line.
WrappingHStack {
    id: rich

    property string text
    property real pixelSize: Theme.body
    property color color: Theme.primary

    horizontalSpacing: 0
    lineSpacing: Theme.spacingHairline

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Repeater {
        model: CitationCatalog.richTokens(rich.text)
        delegate: Item {
            id: token

            required property var modelData
            readonly property bool isCitation: modelData.kind === "citation"
            readonly property bool lineBreak: modelData.kind === "newline"

            implicitWidth: lineBreak ? 0 : isCitation ? badge.implicitWidth : word.implicitWidth
            implicitHeight: lineBreak ? 0 : isCitation ? badge.implicitHeight : word.implicitHeight

            Loader {
                id: badge
                active: token.isCitation
                sourceComponent: CitationBadge {
                    objectName: "citationBadge"
                    label: token.modelData.label
                    headnote: token.modelData.headnote
                    summary: token.modelData.summary
                    url: token.modelData.url
                    pixelSize: rich.pixelSize
                }
            }
            Text {
                id: word
                visible: !token.isCitation && !token.lineBreak
                // The room below matches a badge's underline, so words and badges share a baseline.
                text: visible ? token.modelData.shown : ""
                bottomPadding: Theme.spacingHairline
                font.pixelSize: rich.pixelSize
                color: rich.color
            }
        }
    }
}
