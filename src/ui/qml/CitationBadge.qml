// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls

// A section label the user can open: dotted underline, the accent colour under the pointer, the
// headnote as its tooltip, and a click that opens (or closes) the citation's card below it. It
// takes part in the Tab chain: Space or Enter opens (or closes) the card, Escape closes it.
Item {
    id: badge

    required property string label
    required property string headnote
    required property string summary
    required property string url
    property real pixelSize: Theme.body

    readonly property bool hovered: hover.hovered
    // The card's holder below has no type name for the linter to look into (and Qt 6.4 answers
    // null when a loader's item is cast to an inline component).
    readonly property bool cardOpen: cardLoader.item !== null && cardLoader.item.card.opened // qmllint disable type

    implicitWidth: text.implicitWidth
    implicitHeight: text.implicitHeight + Theme.spacingHairline
    baselineOffset: text.baselineOffset

    activeFocusOnTab: true
    Keys.onSpacePressed: toggleFromKeyboard()
    Keys.onReturnPressed: toggleFromKeyboard()
    Keys.onEnterPressed: toggleFromKeyboard()

    // A card opened from the keyboard (or an assistive tool) gives the focus back to the badge as
    // it closes.
    function toggleFromKeyboard() {
        const card = makeCard()
        card.returnsFocus = !card.opened
        card.toggle()
    }

    // The card is made the first time it opens: a screen shows many badges and opens few cards.
    function makeCard() {
        cardLoader.active = true
        return cardLoader.item.card // qmllint disable type
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: headnote
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Accessible.onPressAction: toggleFromKeyboard()

    // The focus ring while the badge has the keyboard focus.
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -Theme.focusRingOutset
        radius: Theme.focusRingOutset
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        visible: badge.activeFocus
    }

    Text {
        id: text
        // A badge given less than its width (a long citation in a narrow window) is cut short
        // with an ellipsis; its card shows the label in full.
        width: Math.min(implicitWidth, badge.width)
        elide: Text.ElideRight
        text: badge.label
        font.pixelSize: badge.pixelSize
        color: badge.hovered || badge.activeFocus ? Theme.accent : Theme.secondary
    }

    // The dotted underline.
    Row {
        anchors.top: text.bottom
        anchors.left: text.left
        spacing: Theme.spacingHairline
        opacity: badge.hovered ? 1 : 0.7
        Repeater {
            model: Math.max(0, Math.floor(text.width / 3))
            Rectangle {
                width: 1
                height: 1
                color: badge.hovered ? Theme.accent : Theme.secondary
            }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: badge.makeCard().toggle()
    }

    ToolTip.visible: badge.hovered && !badge.cardOpen && badge.headnote.length > 0
    ToolTip.delay: 600
    ToolTip.text: badge.headnote

    Loader {
        id: cardLoader
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            readonly property alias card: card

            Popup {
                id: card
                objectName: "citationCard"

                property bool returnsFocus: false
                onClosed: {
                    if (returnsFocus)
                        badge.forceActiveFocus()
                    returnsFocus = false
                }

                function toggle() {
                    if (opened)
                        close()
                    else
                        open()
                }

                y: badge.height + Theme.spacingMedium
                x: Math.min(0, (badge.width - width) / 2)
                padding: 0
                focus: true
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                // Kept inside the window: a badge near the bottom edge has its card moved up over it.
                margins: Theme.spacingMedium

                background: Item {
                    // The arrow on the top edge, pointing at the badge.
                    Rectangle {
                        width: 12
                        height: 12
                        rotation: 45
                        x: Math.max(12, Math.min(card.width - 24, -card.x + badge.width / 2 - 6))
                        y: -6
                        color: Theme.cardBackground
                        border.color: Theme.hairline
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.cornerRadius
                        color: Theme.cardBackground
                        border.color: Theme.hairline
                    }
                }

                contentItem: CitationCardView {
                    // The card's name for a screen reader, on the item that stands for the pop-up
                    // (the pop-up itself is not an item).
                    Component.onCompleted: parent.Accessible.name = badge.label
                    label: badge.label
                    headnote: badge.headnote
                    summary: badge.summary
                    url: badge.url
                }
            }
        }
    }
}
