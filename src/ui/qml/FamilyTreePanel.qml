import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The family under the figures: everyone recorded, with what each takes or why they take
// nothing. It fits the width until the user zooms (Ctrl+wheel, Ctrl+plus and Ctrl+minus, or the
// buttons); Ctrl+0 and "Fit to width" fit it again. Dragging pans a tree larger than its view.
ColumnLayout {
    id: panel
    objectName: "familyTreePanel"

    property FamilyTreeDrawing drawing
    // The tallest the view grows before the tree scrolls inside it.
    property real maxViewportHeight: Math.round(520 * Theme.unit)
    // At 100% the boxes' text is the size of body text.
    readonly property real basePixelsPerPoint: Theme.body / 10
    readonly property real naturalWidth: drawing && drawing.ready ? drawing.naturalWidth * basePixelsPerPoint : 0
    readonly property real fitZoom: naturalWidth > 0 ? Math.max(minZoom, Math.min(1, viewport.width / naturalWidth)) : 1
    readonly property real minZoom: 0.1
    readonly property real maxZoom: 4
    // The zoom follows the view's width until the user picks one.
    property bool fitted: true
    property real chosenZoom: 1
    readonly property real zoom: fitted ? fitZoom : chosenZoom
    readonly property alias view: tree

    visible: drawing !== null && drawing.ready
    spacing: Theme.spacingMedium

    // Zooms by `factor` keeping the point (x, y) of the view where it is.
    function zoomAt(factor, x, y) {
        const next = Math.max(minZoom, Math.min(maxZoom, zoom * factor))
        const ratio = next / zoom
        const contentX = (viewport.contentX + x) * ratio - x
        const contentY = (viewport.contentY + y) * ratio - y
        chosenZoom = next
        fitted = false
        viewport.contentX = Math.max(0, Math.min(contentX, tree.width - viewport.width))
        viewport.contentY = Math.max(0, Math.min(contentY, tree.height - viewport.height))
    }
    function zoomIn() {
        zoomAt(1.25, viewport.width / 2, viewport.height / 2)
    }
    function zoomOut() {
        zoomAt(0.8, viewport.width / 2, viewport.height / 2)
    }
    function fitToWidth() {
        fitted = true
        viewport.contentX = 0
        viewport.contentY = 0
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingSmall
        SectionCaption {
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("FAMILY TREE")
        }
        Item {
            Layout.fillWidth: true
        }
        ToolButton {
            objectName: "zoomOutButton"
            text: "\u2212"
            Accessible.name: qsTr("Zoom out")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Zoom out (Ctrl+minus)")
            enabled: panel.zoom > panel.minZoom
            onClicked: panel.zoomOut()
        }
        Label {
            objectName: "zoomLevel"
            Layout.alignment: Qt.AlignVCenter
            text: Math.round(panel.zoom * 100) + "%"
            font.pixelSize: Theme.caption
            color: Theme.secondary
        }
        ToolButton {
            objectName: "zoomInButton"
            text: "+"
            Accessible.name: qsTr("Zoom in")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Zoom in (Ctrl+plus)")
            enabled: panel.zoom < panel.maxZoom
            onClicked: panel.zoomIn()
        }
        Button {
            objectName: "fitToWidthButton"
            text: qsTr("Fit to width")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Fit the tree to the width (Ctrl+0)")
            onClicked: panel.fitToWidth()
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Math.max(Math.min(tree.height, panel.maxViewportHeight), Math.round(60 * Theme.unit)) + 2
        color: Theme.paper
        border.color: Theme.hairline
        border.width: 1

        Flickable {
            id: viewport
            objectName: "familyTreeViewport"
            anchors.fill: parent
            anchors.margins: 1
            contentWidth: Math.max(tree.width, width)
            contentHeight: tree.height
            flickableDirection: Flickable.AutoFlickIfNeeded
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.horizontal: ScrollBar {
                Accessible.name: qsTr("Scroll the tree sideways")
            }
            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll the tree")
            }

            FamilyTreeView {
                id: tree
                objectName: "familyTree"
                drawing: panel.drawing
                pixelsPerPoint: panel.basePixelsPerPoint * panel.zoom
                // A tree narrower than the view stands in its middle.
                x: Math.max(0, Math.round((viewport.width - width) / 2))
                width: implicitWidth
                height: implicitHeight
            }

            WheelHandler {
                id: zoomWheel
                objectName: "familyTreeZoomWheel"
                acceptedModifiers: Qt.ControlModifier
                onWheel: event => {
                             const at = viewport.mapFromItem(viewport.contentItem, zoomWheel.point.position.x,
                                                                zoomWheel.point.position.y)
                             panel.zoomAt(Math.pow(1.2, event.angleDelta.y / 120), at.x, at.y)
                         }
            }
        }
    }

    Shortcut {
        sequences: ["Ctrl++", "Ctrl+="]
        enabled: panel.visible
        onActivated: panel.zoomIn()
    }
    Shortcut {
        sequences: ["Ctrl+-"]
        enabled: panel.visible
        onActivated: panel.zoomOut()
    }
    Shortcut {
        sequence: "Ctrl+0"
        enabled: panel.visible
        onActivated: panel.fitToWidth()
    }
}
