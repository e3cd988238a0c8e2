// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick

// A page with lines of text, drawn in the given colour (32 points by default). Drawn with plain
// items rather than an image so that it follows the palette.
Item {
    id: icon

    property color color: Theme.tertiary
    property real size: 32
    readonly property real stroke: Math.max(1, size / 26)

    implicitWidth: size
    implicitHeight: size

    // The sheet.
    Rectangle {
        x: icon.size * 0.22
        y: icon.size * 0.1
        width: icon.size * 0.56
        height: icon.size * 0.8
        radius: icon.stroke
        color: "transparent"
        border.width: icon.stroke
        border.color: icon.color
    }
    Repeater {
        model: [0.42, 0.56, 0.7]
        Rectangle {
            required property real modelData
            required property int index
            x: icon.size * 0.32
            y: icon.size * modelData
            width: icon.size * (index === 2 ? 0.24 : 0.36)
            height: icon.stroke
            color: icon.color
        }
    }
}
