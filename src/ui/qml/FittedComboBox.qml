import QtQuick
import QtQuick.Controls

// A drop-down as wide as its widest entry, whose list is as wide as its entries too (a list as
// narrow as a squeezed box would cut them short).
ComboBox {
    id: box

    implicitContentWidthPolicy: ComboBox.WidestText

    FontMetrics {
        id: metrics
        font: box.font
    }
    // The widest entry, with the room a list entry takes around its text.
    readonly property real entriesWidth: {
        let widest = 0
        const entries = box.model || []
        for (let i = 0; i < entries.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(entries[i]))
        return Math.ceil(widest) + box.leftPadding + box.rightPadding + box.indicator.width + Theme.spacingWide
    }
    popup.width: Math.max(box.width, entriesWidth)
}
