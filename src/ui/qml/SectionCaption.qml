import QtQuick
import QtQuick.Controls
import CorvaneUI

// A block's caption: caption size, semibold, in the secondary colour.
Label {
    font.pixelSize: Theme.caption
    font.weight: Font.DemiBold
    font.letterSpacing: 0.4
    color: Theme.secondary
}
