import QtQuick
import QtQuick.Controls
import CorvaneUI

// A block's caption: caption size, semibold, in capitals and spaced out, in the secondary colour.
Label {
    font.pixelSize: Theme.caption
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: Theme.captionLetterSpacing
    color: Theme.secondary
}
