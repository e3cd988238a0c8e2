import QtQuick
import CorvaneUI

// How a part of a screen comes and goes: `Behavior on opacity { Fade {} }`, and the same for the
// slide or the change of height that goes with it.
NumberAnimation {
    duration: Theme.fadeDuration
    easing.type: Easing.InOutQuad
}
